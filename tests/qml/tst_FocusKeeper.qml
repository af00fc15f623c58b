import QtQuick
import QtTest
import Gladwhirl

// Focus that loses its control: a habit's "Did it" row swapped for its logged row, a step made
// by a Loader and dropped, and a card that places the focus itself.
Item {
    id: host
    width: 400
    height: 400

    FocusKeeper { window: host.Window.window }

    Component {
        id: fixture
        Column {
            property alias did: did
            property alias undo: undo
            property alias loader: loader
            property alias last: last
            property bool logged: false
            property int logs: 0
            Row {
                visible: parent.logged
                Button { id: undo; text: "Undo"; onClicked: parent.parent.logged = false }
            }
            Row {
                visible: !parent.logged
                Button {
                    id: did
                    text: "Did it"
                    onClicked: {
                        parent.parent.logs += 1
                        parent.parent.logged = true
                    }
                }
                Button { text: "Tiny" }
            }
            Button { text: "Next card" }
            Loader {
                id: loader
                sourceComponent: Button { objectName: "step"; text: "Step" }
            }
            Button { id: last; text: "Last" }
        }
    }

    TestCase {
        name: "FocusKeeper"
        when: windowShown

        function test_theControlThatTookItsPlaceGetsTheFocus() {
            const page = createTemporaryObject(fixture, host)
            page.did.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(page.logs, 1)
            verify(!page.did.activeFocus, "a hidden button keeps no focus")
            tryVerify(() => page.undo.activeFocus)
            keyClick(Qt.Key_Space)
            verify(!page.logged)
            compare(page.logs, 1)
        }

        function test_aDestroyedControlHandsOnToTheNextLeft() {
            const page = createTemporaryObject(fixture, host)
            findChild(page, "step").forceActiveFocus(Qt.TabFocusReason)
            page.loader.active = false
            tryVerify(() => host.Window.activeFocusItem === page.last)
        }

        function test_focusPlacedOnPurposeStays() {
            const page = createTemporaryObject(fixture, host)
            page.did.forceActiveFocus(Qt.TabFocusReason)
            page.logged = true
            page.last.forceActiveFocus()
            wait(0)
            verify(page.last.activeFocus)
        }
    }
}
