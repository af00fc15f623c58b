import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

Item {
    id: host
    width: 380
    height: 560

    Component { id: screenComponent; ErrorScreen { anchors.fill: parent } }
    SignalSpy { id: reloadSpy; signalName: "reloadRequested" }

    TestCase {
        name: "ErrorScreen"
        when: windowShown

        function init() {
            Appearance.setPreferences("light", "reduced")
        }

        function makeScreen(errorText) {
            const screen = createTemporaryObject(screenComponent, host, { errorText: errorText })
            verify(screen)
            reloadSpy.clear()
            reloadSpy.target = screen
            waitForRendering(screen)
            return screen
        }

        function test_showsTheCatalogueTextsAndTheCause() {
            const screen = makeScreen("file is not a database")
            verify(Find.byText(screen, "Something tripped over its own feet"))
            verify(Find.byText(screen, "Your data is safe. Try reloading the app; if it keeps happening, export your data from Settings and get in touch."))
            verify(Find.byText(screen, "file is not a database"))
            const bird = Find.mascot(screen)
            compare(bird.pose, "shrug")
            compare(bird.size, 80)
        }

        function test_reloadEmitsReloadRequested() {
            const screen = makeScreen("file is not a database")
            const button = Find.byText(screen, "Reload")
            mouseClick(button)
            compare(reloadSpy.count, 1)
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(reloadSpy.count, 2)
        }

        function test_reloadLabelIsOnCoral_data() {
            return [
                { tag: "light", theme: "light", colour: "#ffffff" },
                { tag: "dark", theme: "dark", colour: "#1c1719" }
            ]
        }
        function test_reloadLabelIsOnCoral(data) {
            Appearance.setPreferences(data.theme, "reduced")
            const screen = makeScreen("x")
            compare(Find.byText(screen, "Reload").contentItem.color, Qt.color(data.colour))
        }

        function test_longCauseScrollsAndKeepsReloadInView() {
            const lines = []
            for (let i = 0; i < 60; ++i)
                lines.push("step " + i + " of a long failure")
            const screen = makeScreen(lines.join("\n"))
            const box = findChild(screen, "errorDetails")
            verify(box.contentHeight > box.height)
            const button = Find.byText(screen, "Reload")
            verify(button.mapToItem(screen, 0, button.height).y <= screen.height)
            mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
            tryVerify(() => box.contentY > 0)
        }

        function test_longLineWrapsInsideTheBox() {
            const path = "/home/someone/" + "very-long-folder-name/".repeat(20) + "gladwhirl.db"
            const screen = makeScreen("unable to open database file: " + path)
            const box = findChild(screen, "errorDetails")
            const details = Find.byText(screen, "unable to open database file: " + path)
            verify(details.contentWidth <= box.width)
            verify(details.contentHeight > details.font.pixelSize * 2)
        }
    }
}
