import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The length picker and the continue-or-fresh choice by keyboard: one tab stop per radio group,
// arrows move the choice, Custom and Until… hand the focus to the field they show, and typed
// lengths apply or are marked as not understood.
Item {
    id: host
    width: 520
    height: 400

    Component {
        id: pickerComponent
        LengthPicker {
            width: 480
            minutes: 60
            // 10:00:20 on some day: the start counts as 10:01.
            start: new Date(2026, 11, 15, 10, 0, 20).getTime()
            onPicked: minutes => picks.push(minutes)
            property var picks: []
        }
    }
    Component {
        id: choiceComponent
        SessionChoice {
            width: 480
            continueBody: "3 blocks left · 1 h 30 min"
            onChosen: value => { this.value = value }
        }
    }
    Component { id: before; Button { text: "before" } }

    TestCase {
        name: "LengthPicker"
        when: windowShown

        function make() {
            const first = createTemporaryObject(before, host)
            const picker = createTemporaryObject(pickerComponent, host, { y: 50 })
            waitForRendering(picker)
            first.forceActiveFocus()
            return picker
        }
        function chip(picker, key) {
            return Find.find(picker, it => it.objectName === "chip-" + key)
        }
        function field(picker, name) {
            return Find.find(picker, it => it.objectName === name && it.visible)
        }

        function test_tabReachesTheCheckedChipOnlyAndArrowsMoveTheChoice() {
            const picker = make()
            keyClick(Qt.Key_Tab)
            verify(chip(picker, "preset-60").activeFocus)
            keyClick(Qt.Key_Right)
            verify(chip(picker, "preset-90").activeFocus)
            compare(picker.picks, [90])
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(picker.picks, [90, 60, 45])
            verify(chip(picker, "preset-45").checked)
            compare(field(picker, "lengthStatus").text, "45 min · ends around 10:46")
        }

        function test_customTakesTheFocusAndReadsTypedLengths_data() {
            return [
                { tag: "hours and minutes", text: "1h 30m", minutes: 90, invalid: false },
                { tag: "colon", text: "1:30", minutes: 90, invalid: false },
                { tag: "too short", text: "5", minutes: 10, invalid: false },
                { tag: "words", text: "half an hour", minutes: 60, invalid: true }
            ]
        }
        function test_customTakesTheFocusAndReadsTypedLengths(data) {
            const picker = make()
            mouseClick(chip(picker, "custom"))
            const input = field(picker, "customLength")
            verify(input)
            verify(input.activeFocus)
            compare(input.text, "60")
            input.selectAll()
            keySequence(StandardKey.Delete)
            for (const c of data.text)
                keyClick(c)
            compare(picker.state.minutes, data.minutes)
            compare(picker.state.customInvalid, data.invalid)
            compare(field(picker, "lengthStatus").text, data.invalid
                    ? "Type minutes (50), hours and minutes (1:15) or 1h 30m."
                    : picker.state.statusLine)
        }

        function test_arrowsOntoUntilShowTheTimeFieldWithTheDefaultEnd() {
            const picker = make()
            mouseClick(chip(picker, "custom"))
            chip(picker, "custom").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            const time = field(picker, "untilTime")
            verify(time)
            verify(time.activeFocus)
            // 10:01 plus an hour, up to the quarter: 11:15, 74 minutes away.
            compare(time.text, "11:15")
            compare(picker.state.minutes, 74)
        }
    }

    TestCase {
        name: "SessionChoice"
        when: windowShown

        function test_oneTabStopAndArrowsChoose() {
            const first = createTemporaryObject(before, host)
            const choice = createTemporaryObject(choiceComponent, host, { y: 50 })
            waitForRendering(choice)
            first.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const keep = Find.find(choice, it => it.objectName === "choice-continue")
            const fresh = Find.find(choice, it => it.objectName === "choice-new")
            verify(keep.activeFocus)
            keyClick(Qt.Key_Down)
            compare(choice.value, "new")
            verify(fresh.activeFocus)
            verify(fresh.Accessible.checked)
            keyClick(Qt.Key_Tab)
            verify(!keep.activeFocus && !fresh.activeFocus)
        }
    }
}
