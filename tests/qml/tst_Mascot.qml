import QtQuick
import QtTest
import Gladwhirl

Item {
    id: host
    width: 400
    height: 400

    Component { id: mascotComponent; Mascot {} }

    TestCase {
        name: "Mascot"
        when: windowShown

        function make(properties) {
            const bird = createTemporaryObject(mascotComponent, host, properties)
            verify(bird)
            return bird
        }

        function test_proportions_data() {
            return [{ tag: "default", size: undefined, height: 96 }, { tag: "72", size: 72, height: 72 },
                    { tag: "80", size: 80, height: 80 }, { tag: "fractional", size: 29.4, height: 29.4 }]
        }
        function test_proportions(data) {
            const bird = make(data.size === undefined ? {} : { size: data.size })
            fuzzyCompare(bird.height, data.height, 1e-9)
            fuzzyCompare(bird.width, data.height * 440 / 740, 1e-9)
        }

        function test_eyeByPose_data() {
            return ["idle", "celebrate", "nod", "checkin", "shrug"].map(pose => ({
                tag: pose, pose: pose, path: pose === "shrug" ? MascotArt.eyeFlat : MascotArt.eyeHappy
            }))
        }
        function test_eyeByPose(data) {
            const bird = make({ pose: data.pose })
            const eye = findChild(bird, "eye")
            compare(eye.svg, data.path)
            // Drawn in the page colour on the coral head, or the bird has no eye.
            compare(eye.strokeColor, Theme.bg)
            verify(!Qt.colorEqual(eye.strokeColor, bird.ink))
        }

        function test_eyeFollowsAPoseChange() {
            const bird = make({ pose: "shrug" })
            bird.pose = "idle"
            compare(findChild(bird, "eye").svg, MascotArt.eyeHappy)
        }

        function test_accessibility_data() {
            return [
                { tag: "titled", title: "Wobblebird cheering", role: Accessible.Graphic, ignored: false },
                { tag: "untitled", title: "", role: Accessible.NoRole, ignored: true }
            ]
        }
        function test_accessibility(data) {
            const bird = make({ title: data.title })
            compare(bird.Accessible.role, data.role)
            compare(bird.Accessible.name, data.title)
            compare(bird.Accessible.ignored, data.ignored)
        }
    }
}
