import QtQuick
import QtTest
import Gladwhirl

// The shared text area by keyboard: Tab and Shift+Tab leave it and type nothing; kept text
// met again by keyboard has the cursor at its end.
Item {
    id: host
    width: 400
    height: 400

    Column {
        Button { id: before; text: "Before" }
        Textarea { id: area; width: 300; text: "Halfway through chapter 3" }
        Button { id: after; text: "After" }
    }

    TestCase {
        name: "Textarea"
        when: windowShown

        function init() {
            area.text = "Halfway through chapter 3"
        }

        function test_tabMovesOn_data() {
            return [{ tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, lands: "after" },
                    { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier,
                      lands: "before" }]
        }
        function test_tabMovesOn(data) {
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key, data.modifiers)
            compare(area.text, "Halfway through chapter 3")
            verify(data.lands === "after" ? after.activeFocus : before.activeFocus)
            verify(!area.activeFocus)
        }

        function test_cursorAtTheEndOfKeptText() {
            area.cursorPosition = 0
            before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(area.activeFocus)
            compare(area.cursorPosition, area.length)
            keyClick(Qt.Key_Period)
            compare(area.text, "Halfway through chapter 3.")
        }
    }
}
