import QtQuick
import QtTest
import Gladwhirl

Item {
    id: host
    width: 400
    height: 300

    Component { id: confettiComponent; Confetti {} }

    TestCase {
        name: "Confetti"
        when: windowShown

        function cleanup() {
            Appearance.setPreferences("system", "system")
        }

        function pieceCentre(burst, k) {
            const piece = findChild(burst, "piece" + k)
            return piece.mapToItem(host, piece.width / 2, piece.height / 2)
        }

        function test_centredQuietAndUntouchable() {
            const burst = createTemporaryObject(confettiComponent, host, { autoPlay: false })
            compare(burst.count, 14)
            const origin = burst.mapToItem(host, 0, 0)
            compare(origin.x, 200)
            compare(origin.y, 150)
            compare(burst.Accessible.ignored, true)
            compare(burst.enabled, false)
            verify(findChild(burst, "piece13"))
            verify(!findChild(burst, "piece14"))
        }

        function test_piecesLandOnTheirOffsets_data() {
            return [
                { tag: "piece 0 flies right and up", k: 0, dx: 50, dy: -20, size: 6, colour: "coral" },
                { tag: "piece 1 flies 87 px", k: 1, dx: 87 * Math.cos(2 * Math.PI / 14),
                  dy: 87 * Math.sin(2 * Math.PI / 14) - 20, size: 8, colour: "teal" },
                { tag: "piece 2", k: 2, dx: 84 * Math.cos(4 * Math.PI / 14),
                  dy: 84 * Math.sin(4 * Math.PI / 14) - 20, size: 10, colour: "sun" }
            ]
        }
        function test_piecesLandOnTheirOffsets(data) {
            const burst = createTemporaryObject(confettiComponent, host, { autoPlay: false })
            burst.elapsed = burst.duration
            const centre = pieceCentre(burst, data.k)
            fuzzyCompare(centre.x, 200 + data.dx, 1e-6)
            fuzzyCompare(centre.y, 150 + data.dy, 1e-6)
            const piece = findChild(burst, "piece" + data.k)
            compare(piece.width, data.size)
            compare(piece.opacity, 0)
            compare(piece.scale, 1)
            verify(Qt.colorEqual(piece.color, Theme[data.colour]))
        }

        function test_playsOnceAndLands() {
            Appearance.setPreferences("system", "full")
            const burst = createTemporaryObject(confettiComponent, host)
            verify(findChild(burst, "flight").running)
            // On its way: some piece is showing.
            tryVerify(() => findChild(burst, "piece0").opacity > 0.5, 1000)
            tryVerify(() => !findChild(burst, "flight").running, 2000)
            compare(burst.elapsed, burst.duration)
            fuzzyCompare(pieceCentre(burst, 0).x, 250, 1e-6)
        }

        function test_reducedMotionLandsAtOnce() {
            Appearance.setPreferences("system", "reduced")
            const burst = createTemporaryObject(confettiComponent, host)
            verify(!findChild(burst, "flight").running)
            compare(burst.elapsed, burst.duration)
            for (let k = 0; k < burst.count; ++k)
                compare(findChild(burst, "piece" + k).opacity, 0)
        }
    }
}
