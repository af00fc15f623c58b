import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The Focus screen's step cards and the keyboard focus: the note field takes the focus when the
// step was opened, Escape leaves it (and the typed note stays), Space types a space, and the
// task and habit steps put their first answer under the focus when they appear.
Item {
    id: host
    width: 800
    height: 600

    Component { id: noteCard; NoteCard { width: 600 } }
    Component { id: taskStep; TaskStep { width: 500 } }
    Component { id: habitStep; HabitStep { width: 500 } }
    Component { id: outside; Rectangle { width: 10; height: 10; focus: true } }
    Component { id: screen; FocusScreen { width: 800 } }

    TestCase {
        name: "FocusSteps"
        when: windowShown

        function init() { FocusModel.note = "" }

        function field(card) { return Find.find(card, it => it.objectName === "gw-crumb") }

        function test_noteFieldTakesTheFocusOnlyWhenTheStepWasOpened_data() {
            return [{ tag: "opened", wrapOpen: true, focused: true },
                    { tag: "heads-up", wrapOpen: false, focused: false }]
        }
        function test_noteFieldTakesTheFocusOnlyWhenTheStepWasOpened(data) {
            createTemporaryObject(outside, host).forceActiveFocus()
            const card = createTemporaryObject(noteCard, host, { steps: { wrapOpen: data.wrapOpen } })
            wait(60)
            compare(field(card).activeFocus, data.focused)
        }

        function test_spaceTypesAndEscapeLeavesTheFieldWithTheNote() {
            const card = createTemporaryObject(noteCard, host, { steps: { wrapOpen: true } })
            tryCompare(field(card), "activeFocus", true)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_B)
            compare(FocusModel.note, "a b")
            keyClick(Qt.Key_Escape)
            verify(!field(card).activeFocus)
            compare(FocusModel.note, "a b")
        }

        function test_stepsFocusTheirFirstAnswer_data() {
            return [{ tag: "task asks", component: taskStep, steps: { taskDoneAsk: true }, first: "taskStepFirst" },
                    { tag: "quick tasks", component: taskStep, steps: {}, first: "taskStepFirst" },
                    { tag: "habit", component: habitStep, steps: undefined, first: "habitFull" }]
        }
        function test_stepsFocusTheirFirstAnswer(data) {
            const props = data.steps === undefined ? {} : { steps: data.steps }
            const card = createTemporaryObject(data.component, host, props)
            const button = Find.find(card, it => it.objectName === data.first)
            verify(button.activeFocus)
        }

        function test_wrapQueryLeavesTheAddress() {
            Router.navigate("/focus?wrap=1")
            createTemporaryObject(screen, host)
            tryCompare(Router, "location", "/focus")
            verify(!Router.canGoForward)
        }

        function test_taskStepWordsFollowTheQuestion() {
            const asking = createTemporaryObject(taskStep, host, { steps: { taskDoneAsk: true, stepKeepGoing: true },
                                                                  block: { taskPrompt: "Done with \"Draft\"?" } })
            verify(Find.find(asking, it => it.text === "Done with \"Draft\"?"))
            verify(Find.find(asking, it => it.text === "Yes, done!" && it.visible))
            verify(Find.find(asking, it => it.text === "Not yet, keep it for later" && it.visible))
            verify(Find.find(asking, it => it.text === "Keep going" && it.visible))
            const wrapping = createTemporaryObject(taskStep, host, { steps: {} })
            verify(Find.find(wrapping, it => it.text === "Wrap up this block?"))
            verify(!Find.find(wrapping, it => it.text === "Keep going" && it.visible))
        }
    }
}
