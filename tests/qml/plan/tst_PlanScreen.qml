import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The Plan screen over a real store: saving leaves the builder for the right screen, the length
// chips show the length the builder was opened with, and a suggested habit joins the session.
Item {
    id: host
    width: 900
    height: 700

    Component { id: screenComponent; PlanScreen { width: 900; height: 700 } }

    TestCase {
        name: "PlanScreen"
        when: windowShown

        property var screen: null

        function open(location) {
            testStore.open()
            Router.navigate(location)
            screen = createTemporaryObject(screenComponent, host)
            tryVerify(() => PlanBuilder.focusKnown, 2000, "the focus suggestion")
            waitForRendering(screen)
        }
        function cleanup() {
            if (screen)
                screen.destroy()
            screen = null
            Router.navigate("/")
            testStore.close()
        }
        function named(objectName) {
            return Find.find(screen, it => it.objectName === objectName && it.visible)
        }

        function test_savingLeavesTheBuilder_data() {
            return [
                { tag: "Save plan goes to Today", button: "savePlan", path: "/" },
                { tag: "Let's go goes to the timer", button: "letsGo", path: "/focus" }
            ]
        }
        function test_savingLeavesTheBuilder(data) {
            open("/plan")
            verify(PlanModel.builder)
            named(data.button).clicked()
            compare(Router.path, data.path)
        }

        function test_savingANewSessionOverAPlanLeavesTheBuilder() {
            open("/plan")
            named("savePlan").clicked()
            Router.navigate("/plan?new=1&minutes=90")
            tryVerify(() => PlanModel.builder && PlanBuilder.focusKnown, 2000)
            named("savePlan").clicked()
            compare(Router.path, "/")
            // The builder's address was replaced on the way out, so Back shows the session view.
            Router.back()
            compare(Router.location, "/plan")
        }

        function test_lengthChipsShowTheLengthOpenedWith_data() {
            return [
                { tag: "preset", minutes: "120", chip: "chip-preset-120", custom: "" },
                { tag: "typed", minutes: "75", chip: "chip-custom", custom: "75" }
            ]
        }
        function test_lengthChipsShowTheLengthOpenedWith(data) {
            open("/plan?new=1&minutes=" + data.minutes)
            const chip = named(data.chip)
            verify(chip, data.chip)
            verify(chip.selected)
            const custom = named("customLength")
            compare(custom ? custom.text : "", data.custom)
        }

        function test_suggestedHabitIsAddedAndSelected() {
            open("/plan")
            const suggestion = named("suggest-walk")
            verify(suggestion)
            suggestion.clicked()
            compare(testStore.habitNames(), ["Walk"])
            const chip = PlanBuilder.habitChips.find(c => c.name === "Walk")
            verify(chip, "the new habit has a chip")
            verify(chip.selected, "and is chosen for the session")
        }
    }
}
