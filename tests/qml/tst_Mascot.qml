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

        function cleanup() {
            Appearance.setPreferences("system", "system")
        }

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
        // Samples the bird's transforms for a while; how far the body and the head moved.
        function movement(bird, ms) {
            const lift = findChild(bird, "bodyLift"), turn = findChild(bird, "bodyTurn")
            const widen = findChild(bird, "bodyScale"), head = findChild(bird, "headTurn")
            const moved = { body: 0, head: 0 }
            for (let t = 0; t < ms; t += 20) {
                moved.body = Math.max(moved.body, Math.abs(lift.y), Math.abs(turn.angle), Math.abs(widen.xScale - 1))
                moved.head = Math.max(moved.head, Math.abs(head.angle))
                wait(20)
            }
            return moved
        }
        function atRest(bird) {
            return findChild(bird, "bodyLift").y === 0 && findChild(bird, "bodyTurn").angle === 0
                    && findChild(bird, "bodyScale").xScale === 1 && findChild(bird, "headTurn").angle === 0
        }

        function test_poseMovesItsGroup_data() {
            return [
                { tag: "idle", motion: "", body: false, head: false },
                { tag: "celebrate", motion: "hop", body: true, head: false },
                { tag: "nod", motion: "nod", body: false, head: true },
                { tag: "shrug", motion: "shrug", body: true, head: false },
                { tag: "checkin", motion: "tilt", body: false, head: true }
            ]
        }
        function test_poseMovesItsGroup(data) {
            Appearance.setPreferences("system", "full")
            const bird = make({ pose: data.tag })
            for (const motion of ["hop", "nod", "shrug", "tilt"])
                compare(findChild(bird, motion).running, motion === data.motion, motion)
            const moved = movement(bird, 400)
            compare(moved.body > 0.5, data.body, "body moved " + moved.body)
            compare(moved.head > 0.5, data.head, "head moved " + moved.head)
        }

        function test_keyFrames_data() {
            return [
                { tag: "hop lifts by a tenth and turns anticlockwise", pose: "celebrate", motion: "hop", at: 0.3,
                  lift: -74, body: -4, head: 0 },
                { tag: "hop lands turned clockwise", pose: "celebrate", motion: "hop", at: 0.6, lift: 0, body: 3, head: 0 },
                { tag: "nod dips clockwise", pose: "nod", motion: "nod", at: 0.35, lift: 0, body: 0, head: 9 },
                { tag: "nod swings back", pose: "nod", motion: "nod", at: 0.7, lift: 0, body: 0, head: -2 },
                { tag: "tilt turns anticlockwise", pose: "checkin", motion: "tilt", at: 0.5, lift: 0, body: 0, head: -8 }
            ]
        }
        // Each motion's extremes, read at the end of the span that reaches them.
        function test_keyFrames(data) {
            Appearance.setPreferences("system", "full")
            const bird = make({ pose: data.pose })
            const motion = findChild(bird, data.motion)
            const lift = findChild(bird, "bodyLift"), turn = findChild(bird, "bodyTurn"), head = findChild(bird, "headTurn")
            const goal = data.lift !== 0 ? data.lift : (data.body !== 0 ? data.body : data.head)
            tryVerify(() => {
                const value = data.lift !== 0 ? lift.y : (data.body !== 0 ? turn.angle : head.angle)
                return Math.abs(value - goal) < Math.abs(goal) * 0.1
            }, 1500, "reaches " + goal)
            verify(Math.abs(lift.y - data.lift) <= 74 * 0.15 && Math.abs(turn.angle - data.body) <= 1
                   && Math.abs(head.angle - data.head) <= 1.5,
                   "lift " + lift.y + ", body " + turn.angle + ", head " + head.angle)
            verify(motion.running)
        }

        function test_replayRestartsTheMotion_data() {
            return [{ tag: "replay key", change: bird => { bird.replayKey += 1 } },
                    { tag: "pose", change: bird => { bird.pose = "idle"; bird.pose = "celebrate" } }]
        }
        function test_replayRestartsTheMotion(data) {
            Appearance.setPreferences("system", "full")
            const bird = make({ pose: "celebrate" })
            const hop = findChild(bird, "hop")
            // Twice round, then still.
            tryVerify(() => !hop.running, 2500)
            verify(atRest(bird))
            data.change(bird)
            verify(hop.running)
        }

        function test_changingPoseStopsTheOldMotion() {
            Appearance.setPreferences("system", "full")
            const bird = make({ pose: "celebrate" })
            tryVerify(() => findChild(bird, "bodyLift").y < -10, 500)
            bird.pose = "nod"
            verify(!findChild(bird, "hop").running)
            compare(findChild(bird, "bodyLift").y, 0)
            compare(findChild(bird, "bodyTurn").angle, 0)
            verify(findChild(bird, "nod").running)
        }

        function test_reducedMotionRests_data() {
            return ["celebrate", "nod", "shrug", "checkin"].map(pose => ({ tag: pose, pose: pose }))
        }
        function test_reducedMotionRests(data) {
            Appearance.setPreferences("system", "reduced")
            const bird = make({ pose: data.pose })
            bird.replayKey += 1
            compare(movement(bird, 100).body + movement(bird, 0).head, 0)
            verify(atRest(bird))
            // Asking for less motion mid-way settles a bird already moving.
            Appearance.setPreferences("system", "full")
            bird.replayKey += 1
            tryVerify(() => !atRest(bird), 500)
            Appearance.setPreferences("system", "reduced")
            verify(atRest(bird))
        }
    }
}
