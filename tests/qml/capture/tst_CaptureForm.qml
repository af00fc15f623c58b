import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The capture form on its own, with a save function that records its calls: keys, the reset on
// every opening, project chips against the task toggle, and a refused save.
Item {
    id: host
    width: 560
    height: 132

    property var saves: []
    property bool refuse: false
    property var eightProjects: [1, 2, 3, 4, 5, 6, 7, 8].map(n => ({ id: "p" + n, name: "Project " + n, icon: "📚" }))

    Component {
        id: formComponent
        CaptureForm {
            width: 544
            projects: host.eightProjects.slice(0, 2)
            save: (text, projectId, asTask) => {
                host.saves.push({ text: text, projectId: projectId, asTask: asTask })
                return !host.refuse
            }
        }
    }

    TestCase {
        name: "CaptureForm"
        when: windowShown

        function init() {
            host.saves = []
            host.refuse = false
        }

        // Qt 6.4's TestCase has no keyClickSequence.
        function typeText(text) {
            for (const c of text)
                keyClick(c)
        }

        function make() {
            const form = createTemporaryObject(formComponent, host)
            verify(form)
            waitForRendering(form)
            tryVerify(() => form.field.activeFocus)
            return form
        }
        function doneSpy(form) {
            return createTemporaryObject(spyComponent, host, { target: form, signalName: "done" })
        }
        function chip(form, label) {
            return Find.find(form, it => it.text === label && it.checkable !== undefined && it.visible)
        }

        Component { id: spyComponent; SignalSpy {} }

        function test_keys_data() {
            return [
                { tag: "enter saves trimmed text", typed: "  call the dentist ", key: Qt.Key_Return,
                  saved: ["call the dentist"], doneAfterMs: 450 },
                { tag: "keypad enter saves", typed: "water", key: Qt.Key_Enter, saved: ["water"], doneAfterMs: 450 },
                { tag: "enter on blanks is done at once", typed: "   ", key: Qt.Key_Return, saved: [], doneAfterMs: 0 },
                { tag: "escape is done without saving", typed: "half a thought", key: Qt.Key_Escape, saved: [], doneAfterMs: 0 },
            ]
        }
        function test_keys(data) {
            const form = make()
            const done = doneSpy(form)
            typeText(data.typed)
            keyClick(data.key)
            compare(host.saves.map(s => s.text), data.saved)
            if (data.doneAfterMs === 0) {
                compare(done.count, 1)
                compare(form.saved, false)
                return
            }
            verify(form.saved)
            compare(form.field.text, "")
            verify(form.field.readOnly)
            verify(Find.find(form, it => it.text === Texts.t("capture.saved") && it.visible))
            compare(done.count, 0)
            done.wait(form.savedMs + 300)
            compare(done.count, 1)
            compare(form.saved, false)
        }

        function test_aNewResetKeyClearsEverything() {
            const form = make()
            typeText("old thought")
            mouseClick(chip(form, "📚 Project 1"))
            compare(form.chosenProject, "p1")
            mouseClick(chip(form, "✅ " + Texts.t("capture.asTask")))
            verify(form.asTask)
            form.field.focus = false
            form.resetKey += 1
            compare(form.field.text, "")
            compare(form.chosenProject, "")
            compare(form.asTask, false)
            compare(form.saved, false)
            verify(form.field.activeFocus)
        }

        function test_projectChipChoosesTogglesAndKeepsTheFocusInTheField() {
            const form = make()
            typeText("read")
            mouseClick(chip(form, "📚 Project 2"))
            compare(form.chosenProject, "p2")
            verify(form.field.activeFocus)
            mouseClick(chip(form, "📚 Project 2"))
            compare(form.chosenProject, "")
            verify(!chip(form, "📚 Project 2").checked, "a chip clicked off is heard unchecked")
            mouseClick(chip(form, "📚 Project 1"))
            verify(chip(form, "📚 Project 1").checked)
            verify(!chip(form, "📚 Project 2").checked, "only the chosen chip is checked")
            keyClick(Qt.Key_Return)
            compare(host.saves, [{ text: "read", projectId: "p1", asTask: false }])
        }

        function test_taskForTodayHidesTheChipsAndDropsTheProject() {
            const form = make()
            typeText("buy stamps")
            mouseClick(chip(form, "📚 Project 1"))
            mouseClick(chip(form, "✅ " + Texts.t("capture.asTask")))
            verify(!chip(form, "📚 Project 1"))
            verify(form.field.activeFocus)
            keyClick(Qt.Key_Return)
            compare(host.saves, [{ text: "buy stamps", projectId: "", asTask: true }])
        }

        function test_withoutProjectsOnlyTheTaskChipShows() {
            const form = make()
            form.projects = []
            verify(chip(form, "✅ " + Texts.t("capture.asTask")))
            const group = Find.find(form, it => it.objectName === "projectChips")
            verify(!group.visible)
        }

        function test_aRefusedSaveKeepsTheTextAndShowsWhy() {
            const form = make()
            const done = doneSpy(form)
            host.refuse = true
            typeText("call the dentist")
            keyClick(Qt.Key_Return)
            compare(host.saves.length, 1)
            compare(form.field.text, "call the dentist")
            compare(form.saved, false)
            form.errorText = "database is locked"
            verify(Find.find(form, it => it.text === "database is locked" && it.visible))
            wait(form.savedMs + 100)
            compare(done.count, 0)
        }
    }
}
