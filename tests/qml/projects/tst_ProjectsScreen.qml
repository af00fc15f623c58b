import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The project list without a store: the empty state, the new-project field opened by N outside
// text fields, kept open for blanks and closed by Escape, and the project card.
Item {
    id: host
    width: 900
    height: 700

    Component { id: screenComponent; ProjectsScreen { width: 900; height: 700 } }
    Component { id: cardComponent; ProjectCard { width: 300 } }

    TestCase {
        name: "ProjectsScreen"
        when: windowShown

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
    }
}
