import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

Item {
    id: host
    width: 380
    height: 560

    LoadingScreen { id: screen; anchors.fill: parent }

    TestCase {
        name: "LoadingScreen"
        when: windowShown

        function test_idleBirdAboveTheMutedMessage() {
            const message = Find.byText(screen, "Warming up the wobblebird…")
            verify(message)
            compare(message.color, Theme.textMuted)
            const bird = Find.mascot(screen)
            compare(bird.pose, "idle")
            compare(bird.size, 72)
            verify(bird.mapToItem(screen, 0, bird.height).y <= message.mapToItem(screen, 0, 0).y)
        }

        function test_isAStatusRegionNamedByItsMessage() {
            const region = Find.find(screen, it => it.Accessible.role === Accessible.StatusBar)
            verify(region)
            compare(region.Accessible.name, "Warming up the wobblebird…")
        }
    }
}
