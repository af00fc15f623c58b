import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The habit editor's form bound to HabitEditor: typing reaches the editor and its preview, the
// time field follows the type and keeps what was typed, and Save waits for valid values.
Item {
    id: host
    width: 900
    height: 900

    Component { id: formComponent; HabitForm { width: 800 } }

    TestCase {
        name: "HabitForm"
        when: windowShown

        function field(form, name) {
            return Find.find(form, it => it.objectName === name && it.placeholderText !== undefined)
        }
        function typeInto(input, text) {
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }

        function init() {
            HabitEditor.open("")
            HabitEditor.choose("custom")
        }

        function test_typingReachesTheEditorAndThePreview() {
            const form = createTemporaryObject(formComponent, host)
            waitForRendering(form)
            form.focusFirstField()
            verify(field(form, "anchor").activeFocus, "the first field takes the focus")
            typeInto(field(form, "anchor"), "lunch")
            compare(HabitEditor.anchor, "lunch")
            compare(Find.find(form, it => it.objectName === "preview").text,
                    "After lunch, I will walk around the block.")
        }

        function test_timeFieldFollowsTheTypeAndKeepsItsText() {
            const form = createTemporaryObject(formComponent, host)
            waitForRendering(form)
            const time = field(form, "fixedTime")
            verify(!time.parent.visible)
            mouseClick(Find.find(form, it => it.objectName === "option1"))
            compare(HabitEditor.type, "fixed")
            verify(time.parent.visible)
            compare(time.text, "20:00")
            typeInto(time, "06:45")
            mouseClick(Find.find(form, it => it.objectName === "option0"))
            verify(!time.parent.visible)
            mouseClick(Find.find(form, it => it.objectName === "option1"))
            compare(time.text, "06:45")
        }

        function test_unreadableTimeIsToldOnLeaving() {
            const form = createTemporaryObject(formComponent, host)
            waitForRendering(form)
            mouseClick(Find.find(form, it => it.objectName === "option1"))
            const time = field(form, "fixedTime")
            typeInto(time, "1815")
            const note = () => Find.find(form, it => it.visible && it.Accessible
                                                     && it.Accessible.role === Accessible.StatusBar)
            verify(!note(), "nothing is said while typing")
            keyClick(Qt.Key_Tab)
            verify(note(), "leaving the field tells how to type a time")
            compare(note().text, "\"1815\" isn't a time yet. Type hours and minutes with a colon, like 18:15.")
            verify(!Find.find(form, it => it.objectName === "save").enabled)
            typeInto(time, "18:15")
            verify(!note())
            compare(HabitEditor.fixedTime, "18:15")
        }

        function test_saveWaitsForValidValues_data() {
            return [
                { tag: "defaults", type: "floating", time: "", minutes: "10", enabled: true },
                { tag: "empty minutes", type: "floating", time: "", minutes: "", enabled: true },
                { tag: "zero minutes", type: "floating", time: "", minutes: "0", enabled: false },
                { tag: "too many minutes", type: "floating", time: "", minutes: "300", enabled: false },
                { tag: "fixed without a time", type: "fixed", time: "", minutes: "10", enabled: false },
                { tag: "fixed at a time", type: "fixed", time: "7:30", minutes: "10", enabled: true }
            ]
        }
        function test_saveWaitsForValidValues(data) {
            const form = createTemporaryObject(formComponent, host)
            waitForRendering(form)
            if (data.type === "fixed") {
                mouseClick(Find.find(form, it => it.objectName === "option1"))
                typeInto(field(form, "fixedTime"), data.time)
            }
            typeInto(field(form, "minutes"), data.minutes)
            compare(Find.find(form, it => it.objectName === "save").enabled, data.enabled)
        }
    }
}
