import QtQuick
import QtTest
import Gladwhirl

Item {
    id: host
    width: 400
    height: 400

    Component { id: discComponent; TimerDisc {} }

    TestCase {
        name: "TimerDisc"
        when: windowShown

        function init() {
            Appearance.setPreferences("light", "full")
        }
        function cleanup() {
            Appearance.setPreferences("system", "system")
        }

        function make(properties) {
            const disc = createTemporaryObject(discComponent, host, properties)
            verify(disc)
            return disc
        }

        function test_phases_data() {
            return [
                { tag: "focus", opacity: 1, wrapUp: false, bell: false },
                { tag: "wrapUp", opacity: 1, wrapUp: true, bell: false },
                { tag: "bell", opacity: 1, wrapUp: false, bell: true },
                { tag: "paused", opacity: 0.45, wrapUp: false, bell: false }
            ]
        }
        function test_phases(data) {
            const disc = make({ phase: data.tag, remaining: 0.5 })
            fuzzyCompare(findChild(disc, "wedge").opacity, data.opacity, 1e-9)
            compare(findChild(disc, "wrapUpRing").visible, data.wrapUp)
            compare(findChild(disc, "bellRing").visible, data.bell)
        }

        // One ring at a time, whichever way the phase moves.
        function test_ringsNeverTogether() {
            const disc = make({ phase: "wrapUp" })
            for (const phase of ["bell", "wrapUp", "paused", "bell", "focus"]) {
                disc.phase = phase
                verify(!(findChild(disc, "wrapUpRing").visible && findChild(disc, "bellRing").visible), phase)
            }
        }

        function test_breathesOnlyInWrapUpWithMotion() {
            const disc = make({ phase: "wrapUp" })
            const breathe = findChild(disc, "breathe")
            verify(breathe.running)
            disc.phase = "bell"
            verify(!breathe.running)
            const canvas = findChild(disc, "discCanvas")
            compare(canvas.children[0].opacity, 1)
            compare(canvas.children[0].scale, 1)
            Appearance.setPreferences("light", "reduced")
            disc.phase = "wrapUp"
            verify(!breathe.running)
        }

        function test_sizeAndName_data() {
            return [{ tag: "default", size: undefined, expected: 280 }, { tag: "Today", size: 120, expected: 120 },
                    { tag: "mini", size: 84, expected: 84 }]
        }
        function test_sizeAndName(data) {
            const properties = { label: "Time left" }
            if (data.size !== undefined)
                properties.size = data.size
            const disc = make(properties)
            compare(disc.width, data.expected)
            compare(disc.height, data.expected)
            fuzzyCompare(findChild(disc, "discCanvas").scale * 200, data.expected, 1e-9)
            compare(disc.Accessible.role, Accessible.Clock)
            compare(disc.Accessible.name, "Time left")
        }

        function test_contentCentred() {
            const disc = createTemporaryQmlObject(
                "import QtQuick; import Gladwhirl; TimerDisc { size: 200; Rectangle { objectName: 'inside'; width: 60; height: 20 } }",
                host)
            const inside = findChild(disc, "inside")
            const centre = inside.mapToItem(disc, inside.width / 2, inside.height / 2)
            fuzzyCompare(centre.x, 100, 1e-9)
            fuzzyCompare(centre.y, 100, 1e-9)
        }

        function test_onlyTheWedgeFollowsRemaining() {
            const disc = make({ remaining: 1 })
            const path = findChild(disc, "wedgePath")
            compare(path.path, DrawnGeometry.discWedgePath(1))
            disc.remaining = 0.25
            compare(path.path, "M 100 100 L 100 8 A 92 92 0 0 1 192.000 100.000 Z")
            disc.remaining = 0
            compare(path.path, "")
        }

        // What is on screen, sampled between the hole and the rim: right of centre and left of it.
        function test_drawnWedge_data() {
            return [
                { tag: "full", remaining: 1, right: true, left: true, phase: "focus" },
                { tag: "half is the right half", remaining: 0.5, right: true, left: false, phase: "focus" },
                { tag: "bell shows only the track", remaining: 0, right: false, left: false, phase: "bell" }
            ]
        }
        function test_drawnWedge(data) {
            const disc = make({ remaining: data.remaining, phase: data.phase, size: 200 })
            waitForRendering(disc)
            const image = grabImage(disc)
            // Radius 80: outside the hole (58), inside the wedge (92).
            verify(Qt.colorEqual(image.pixel(180, 100), data.right ? Theme.coral : Theme.surface2), "right")
            verify(Qt.colorEqual(image.pixel(20, 100), data.left ? Theme.coral : Theme.surface2), "left")
            verify(Qt.colorEqual(image.pixel(100, 100), Theme.surface), "hole")
        }
    }
}
