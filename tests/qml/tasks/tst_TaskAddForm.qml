import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The full add form over a real store: the size it shows is the size it stores, and a due date
// it cannot read is told, not dropped.
Item {
    id: host
    width: 800
    height: 400

    Component { id: formComponent; TaskAddForm { width: 700 } }

    TestCase {
        name: "TaskAddForm"
        when: windowShown

        property var form: null

        function init() {
            testStore.open()
            form = createTemporaryObject(formComponent, host)
            waitForRendering(form)
        }
        function cleanup() {
            form.destroy()
            form = null
            testStore.close()
        }
        function named(name) {
            return Find.find(form, it => it.visible && it.Accessible && it.Accessible.name === name
                                         && it.Accessible.role === Accessible.RadioButton)
        }
        function field(name) {
            return Find.find(form, it => it.visible && it.Accessible && it.Accessible.name === name
                                         && it.selectAll !== undefined)
        }
        function type(item, text) {
            item.forceActiveFocus(Qt.TabFocusReason)
            for (const c of text)
                keyClick(c)
        }
        function note() {
            return Find.find(form, it => it.visible && it.Accessible
                                         && it.Accessible.role === Accessible.StatusBar)
        }

        function test_sizeShownIsSizeStored() {
            named("Needs a block").clicked()
            verify(named("Needs a block").Accessible.checked)
            type(field("Task"), "Tax return")
            keyClick(Qt.Key_Return)
            // The add sets the size back to quick, and the choice shows it.
            verify(named("Quick").Accessible.checked)
            verify(!named("Needs a block").Accessible.checked)
            type(field("Task"), "Call the bank")
            keyClick(Qt.Key_Return)
            compare(testStore.tasks().map(t => t.title + ":" + t.size).sort(),
                    ["Call the bank:quick", "Tax return:block"])
        }

        function test_unreadableDueDateIsToldAndNothingAdded() {
            type(field("Task"), "Renew passport")
            const due = field("Due")
            type(due, "1815")
            verify(!note(), "nothing is said while typing")
            keyClick(Qt.Key_Return)
            compare(testStore.tasks().length, 0)
            verify(note(), "the line under the field")
            compare(note().text, "\"1815\" isn't a date yet. Type the year, month and day, like 2027-03-05.")
            // Once it reads, the line goes and the task is added with its date.
            due.selectAll()
            type(due, "2027-03-05")
            verify(!note())
            keyClick(Qt.Key_Return)
            compare(testStore.tasks().map(t => t.title + ":" + t.dueDate), ["Renew passport:2027-03-05"])
            compare(due.text, "")
        }
    }
}
