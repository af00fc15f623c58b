import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

Item {
    id: host
    width: 800
    height: 600

    Component {
        id: fixture
        Item {
            property alias opener: opener
            property alias dialog: dialog
            property alias first: first
            property alias last: last
            property alias other: other
            anchors.fill: parent
            Button { id: opener; text: "Open"; onClicked: dialog.open = true }
            Button { id: other; x: 200; text: "Other" }
            Dialog {
                id: dialog
                title: "Keyboard shortcuts"
                initialFocus: last
                Column {
                    Button { id: first; text: "First" }
                    Input { text: "middle" }
                    Button { id: last; text: "Last" }
                }
            }
        }
    }
    SignalSpy { id: closeSpy; signalName: "closeRequested" }

    TestCase {
        name: "Dialog"
        when: windowShown

        function init() {
            Appearance.setPreferences("light", "reduced")
        }

        function openDialog() {
            const page = createTemporaryObject(fixture, host)
            closeSpy.clear()
            closeSpy.target = page.dialog
            page.opener.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => findChild(page.dialog, "dialogPanel") && findChild(page.dialog, "dialogPanel").visible)
            return page
        }

        function isInside(item, panel) {
            for (let it = item; it; it = it.parent)
                if (it === panel)
                    return true
            return false
        }

        function test_tabStaysInside_data() {
            return [{ tag: "tab", key: Qt.Key_Tab }, { tag: "backtab", key: Qt.Key_Backtab }]
        }
        function test_tabStaysInside(data) {
            const page = openDialog()
            const panel = findChild(page.dialog, "dialogPanel")
            const seen = new Set()
            for (let i = 0; i < 7; ++i) {
                keyClick(data.key)
                verify(isInside(host.Window.activeFocusItem, panel),
                       "focus left the dialog for " + host.Window.activeFocusItem)
                seen.add(host.Window.activeFocusItem)
            }
            verify(seen.has(page.first) && seen.has(page.last))
        }

        // The named control takes the focus on every opening, wherever it was left last time.
        function test_theNamedControlTakesTheFocusEachTime() {
            const page = openDialog()
            tryVerify(() => page.last.activeFocus)
            page.first.forceActiveFocus(Qt.TabFocusReason)
            page.dialog.open = false
            tryVerify(() => page.opener.activeFocus)
            page.dialog.open = true
            tryVerify(() => page.last.activeFocus)
        }

        // A screen behind the dialog that focuses a control of its own (as a screen does when
        // it appears) does not take the keys out of the dialog.
        function test_focusTakenBehindComesBackInside() {
            const page = openDialog()
            tryVerify(() => page.last.activeFocus)
            page.first.forceActiveFocus(Qt.TabFocusReason)
            page.other.forceActiveFocus()
            tryVerify(() => page.first.activeFocus)
            keyClick(Qt.Key_Escape)
            compare(closeSpy.count, 1)
        }

        function test_escapeAsksTheOwnerAndFocusGoesBack() {
            const page = openDialog()
            page.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Escape)
            compare(closeSpy.count, 1)
            // The owner decides: until it closes the dialog, it stays open.
            verify(findChild(page.dialog, "dialogPanel").visible)
            page.dialog.open = false
            tryVerify(() => page.opener.activeFocus)
            verify(page.opener.visualFocus)
        }

        function test_backdropClickAsksPanelClickDoesNot() {
            const page = openDialog()
            const panel = findChild(page.dialog, "dialogPanel")
            mouseClick(panel, 4, panel.height - 4)
            compare(closeSpy.count, 0)
            mouseClick(host, 10, host.height - 10)
            compare(closeSpy.count, 1)
        }

        function test_panelSizeAndName_data() {
            // Widened as the session prompt is: min(94 %, 520 px).
            return [{ tag: "wide window", width: 800, panel: 460 },
                    { tag: "narrow window", width: 400, panel: 368 },
                    { tag: "widened, wide window", width: 800, widen: true, panel: 520 },
                    { tag: "widened, narrow window", width: 420, widen: true, panel: 394.8 }]
        }
        function test_panelSizeAndName(data) {
            host.width = data.width
            const page = openDialog()
            if (data.widen) {
                page.dialog.panelWidth = 520
                page.dialog.widthShare = 0.94
            }
            const panel = findChild(page.dialog, "dialogPanel")
            fuzzyCompare(panel.width, data.panel, 0.01)
            compare(panel.radius, 24)
            compare(panel.Accessible.name, "Keyboard shortcuts")
            compare(panel.Accessible.description, "Keyboard shortcuts")
            host.width = 800
        }

        function test_hiddenTitleStillNamesTheDialog() {
            const page = openDialog()
            page.dialog.titleHidden = true
            page.dialog.description = "Press these anywhere"
            const panel = findChild(page.dialog, "dialogPanel")
            verify(!Find.byText(panel, "Keyboard shortcuts").visible)
            compare(panel.Accessible.name, "Keyboard shortcuts")
            compare(panel.Accessible.description, "Press these anywhere")
        }
    }
}
