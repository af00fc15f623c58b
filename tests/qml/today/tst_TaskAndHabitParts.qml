import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The task add form, the task row and the habit controls as Today shows them (compact).
Item {
    id: host
    width: 700
    height: 400

    Component { id: formComponent; TaskAddForm { width: 600 } }
    Component { id: rowComponent; TaskRow { width: 600 } }
    Component { id: habitComponent; HabitLogControls { compact: true } }

    function task(extra) {
        return Object.assign({ id: "t1", title: "Renew passport", done: false, urgency: "today",
                               size: "quick", dueDate: "", detail: "", nudge: false,
                               doneName: "Done: Renew passport", urgencyName: "How soon: Renew passport",
                               moveUpName: "Move up: Renew passport", moveDownName: "Move down: Renew passport",
                               editName: "Edit: Renew passport", aboveId: "", belowId: "" }, extra || {})
    }

    TestCase {
        name: "TaskAndHabitParts"
        when: windowShown

        function named(item, name) {
            return Find.find(item, it => it.visible && it.Accessible && it.Accessible.name === name)
        }

        function test_addIsDisabledForBlanksAndTheCompactFormIsOneRow() {
            const form = createTemporaryObject(formComponent, host, { compact: true })
            waitForRendering(form)
            const add = Find.find(form, it => it.objectName === "addTask")
            const title = Find.find(form, it => it.objectName === "taskTitle")
            compare(title.placeholderText, "Add a task for today")
            verify(!add.enabled)
            title.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            verify(!add.enabled)
            keyClick("a")
            verify(add.enabled)
            verify(!named(form, "How soon"))
            form.compact = false
            verify(named(form, "How soon"))
        }

        function test_rowControlsFollowTheTask_data() {
            return [
                { tag: "today's card", task: task(), live: false, urgency: false, up: false, next: false },
                { tag: "live session", task: task(), live: true, urgency: false, up: false, next: true },
                { tag: "with neighbours", task: task({ aboveId: "t0" }), live: false, urgency: true, up: true, next: false },
                { tag: "done", task: task({ done: true, doneName: "Not done yet: Renew passport" }), live: true, urgency: false, up: false, next: false }
            ]
        }
        function test_rowControlsFollowTheTask(data) {
            const row = createTemporaryObject(rowComponent, host,
                                              { task: data.task, sessionLive: data.live, showUrgency: data.urgency })
            waitForRendering(row)
            verify(named(row, data.task.doneName))
            compare(!!named(row, "Do it next"), data.next)
            compare(!!named(row, "How soon: Renew passport"), data.urgency && !data.task.done)
            compare(!!named(row, "Move up: Renew passport"), data.up)
            compare(!!named(row, "Edit: Renew passport"), !data.task.done)
        }

        function test_editorOpensFocusedAndEscapesByCancel() {
            const row = createTemporaryObject(rowComponent, host, { task: task() })
            waitForRendering(row)
            const edit = named(row, "Edit: Renew passport")
            edit.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(row.editorOpen)
            const title = Find.find(row, it => it.visible && it.text === "Renew passport" && it.selectAll !== undefined)
            verify(title.activeFocus)
            mouseClick(named(row, "Cancel"))
            verify(!row.editorOpen)
        }

        function test_habitControls_data() {
            return [
                { tag: "not logged", habit: { id: "h", name: "Walk", tinyVersion: "five breaths", result: "", loggedText: "", undoName: "Undo: Walk" },
                  buttons: ["Did it", "Tiny"], absent: ["Skip today", "Undo: Walk"] },
                { tag: "tiny", habit: { id: "h", name: "Walk", tinyVersion: "", result: "tiny", loggedText: "Tiny counts. Done today.", undoName: "Undo: Walk" },
                  buttons: ["Undo: Walk"], absent: ["Did it", "Tiny"] }
            ]
        }
        function test_habitControls(data) {
            const controls = createTemporaryObject(habitComponent, host, { habit: data.habit })
            waitForRendering(controls)
            for (const name of data.buttons)
                verify(named(controls, name), name)
            for (const name of data.absent)
                verify(!named(controls, name), name)
            if (data.habit.loggedText)
                verify(Find.find(controls, it => it.visible && it.text === data.habit.loggedText))
        }
    }
}
