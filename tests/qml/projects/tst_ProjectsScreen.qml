import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The project list without a store: the empty state, the new-project field opened by N outside
// text fields, kept open for blanks and closed by Escape, and the project card and its keys.
Item {
    id: host
    width: 900
    height: 700

    Component { id: screenComponent; ProjectsScreen { width: 900; height: 700 } }
    Component { id: cardComponent; ProjectCard { width: 300 } }
    Component { id: pageComponent; ProjectScreen { width: 420 } }
    SignalSpy { id: opened; signalName: "clicked" }

    TestCase {
        name: "ProjectsScreen"
        when: windowShown

        // Only the project page opens a store; whatever a test left is gone before the next.
        function cleanup() {
            testStore.close()
        }

        function nameField(screen) {
            return Find.find(screen, it => it.objectName === "projectName" && it.visible)
        }

        function test_nOpensTheFieldAndTypesInsideIt() {
            const screen = createTemporaryObject(screenComponent, host)
            waitForRendering(screen)
            verify(Find.byText(screen, "No projects yet").visible)
            verify(!nameField(screen))
            Find.byText(screen, "New project").forceActiveFocus()
            keyClick(Qt.Key_N, Qt.ShiftModifier)
            verify(!nameField(screen), "upper case N is not the shortcut")
            keyClick("n")
            const field = nameField(screen)
            verify(field)
            verify(field.activeFocus)
            verify(!Find.byText(screen, "No projects yet").visible)
            keyClick("n")
            compare(field.text, "n", "inside the field N is typing")
            field.clear()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            verify(nameField(screen), "blanks keep the field open")
            keyClick(Qt.Key_Escape)
            verify(!nameField(screen))
        }

        function test_cardShowsArchivedProjectsFaded_data() {
            return [
                { tag: "active", archived: false, opacity: 1 },
                { tag: "archived", archived: true, opacity: 0.7 }
            ]
        }
        function test_cardShowsArchivedProjectsFaded(data) {
            const card = createTemporaryObject(cardComponent, host, {
                project: { id: "p1", name: "Thesis", colour: "#2A9D8F", icon: "📚",
                           nextStep: "Outline", archived: data.archived } })
            waitForRendering(card)
            compare(card.opacity, data.opacity)
            compare(card.Accessible.name, "Thesis")
            compare(Find.byText(card, "Archived. History is kept.").visible, data.archived)
            verify(Find.byText(card, "Outline"))
        }

        // A name longer than its field shows from its start, on opening and after an edit.
        function test_longNameShowsItsStart() {
            testStore.open()
            Router.navigate("/projects/" + testStore.createProject("Write my book and more, the whole saga"))
            const page = createTemporaryObject(pageComponent, host)
            waitForRendering(page)
            const field = Find.find(page, it => it.objectName === "projectNameField")
            verify(field.contentWidth > field.width, "the name does not fit")
            const firstShown = () => field.positionAt(field.leftPadding + 1, field.height / 2)
            compare(firstShown(), 0)
            field.forceActiveFocus()
            field.cursorPosition = field.length
            keyClick("!")
            keyClick(Qt.Key_Return)
            compare(testStore.projects()[0].name, "Write my book and more, the whole saga!")
            compare(firstShown(), 0)
        }

        // The card opens by the keys that press the app's buttons; a held key, which repeats as
        // release and press pairs, opens it once, when let go.
        function test_keysOpenTheCardOnce_data() {
            return [
                { tag: "space", key: Qt.Key_Space },
                { tag: "return", key: Qt.Key_Return },
                { tag: "enter", key: Qt.Key_Enter }
            ]
        }
        function test_keysOpenTheCardOnce(data) {
            Router.navigate("/projects")
            const card = createTemporaryObject(cardComponent, host, {
                project: { id: "p1", name: "Thesis", colour: "#2A9D8F", icon: "📚",
                           nextStep: "Outline", archived: false } })
            card.forceActiveFocus(Qt.TabFocusReason)
            verify(Find.find(card, it => it.shown !== undefined).visible,
                   "the focus ring shows for the keyboard")
            opened.target = card
            opened.clear()
            testKeys.send(card, true, data.key, false)
            for (let i = 0; i < 3; ++i) {
                testKeys.send(card, false, data.key, true)
                testKeys.send(card, true, data.key, true)
            }
            compare(opened.count, 0, "nothing opens while the key is held")
            testKeys.send(card, false, data.key, false)
            compare(opened.count, 1)
            compare(Router.path, "/projects/p1")
            Router.navigate("/")
        }
    }
}
