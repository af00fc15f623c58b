import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The welcome tour over a real store, walked by the keyboard: what finishing writes (blank
// names left out, the habits in the order chosen, a cleared work start keeping the stored one),
// the three-habit limit, skipping, and the first block offered at the end.
Item {
    id: host
    width: 700
    height: 900

    Component { id: screenComponent; TourScreen { width: 700; height: 900 } }

    TestCase {
        name: "TourScreen"
        when: windowShown

        property var screen: null

        function init() {
            testStore.open(false)
            screen = createTemporaryObject(screenComponent, host)
            waitForRendering(screen)
        }
        function cleanup() {
            screen.destroy()
            screen = null
            testStore.close()
        }

        function named(objectName) {
            return Find.find(screen, it => it.objectName === objectName && it.visible)
        }
        function type(text) {
            for (const c of text)
                keyClick(c)
        }
        function press(objectName) {
            const button = named(objectName)
            verify(button, objectName)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        }
        function habit(key) {
            return named("tourHabit_" + key)
        }

        // Welcome → names (typed, Enter goes on) → habits (toggled by Space) → hours (Enter
        // finishes from the field).
        function walk(names, toggles, hours) {
            compare(TourModel.step, 0)
            verify(named("tourGetStarted").activeFocus, "the way on is focused")
            keyClick(Qt.Key_Space)
            compare(TourModel.step, 1)
            names.forEach((name, i) => {
                if (i > 0)
                    press("tourAddName")
                const field = named("tourName" + i)
                tryVerify(() => field.activeFocus, 1000, "the new name is focused")
                type(name)
            })
            keyClick(Qt.Key_Return)
            compare(TourModel.step, 2)
            for (const key of toggles)
                press("tourHabit_" + key)
            press("tourForward")
            compare(TourModel.step, 3)
            const start = named("tourHours_workStart")
            start.forceActiveFocus(Qt.TabFocusReason)
            start.selectAll()
            keyClick(Qt.Key_Backspace)
            type(hours.start)
            keyClick(Qt.Key_Tab)
            const end = named("tourHours_workEnd")
            verify(end.activeFocus, "Tab goes from work start to work end")
            end.selectAll()
            type(hours.end)
            if (!hours.lunch) {
                keyClick(Qt.Key_Tab)
                verify(named("tourLunch").activeFocus)
                keyClick(Qt.Key_Space)
                compare(named("tourHours_workEnd"), end, "the fields stay while lunch flips")
                end.forceActiveFocus(Qt.TabFocusReason)
            }
            keyClick(Qt.Key_Return)
            compare(TourModel.step, 4)
        }

        function test_finishingWritesEverythingTheTourGathered_data() {
            const thesis = { name: "Thesis", icon: "🚀", colour: "#FF6B61" }
            return [
                { tag: "the defaults", names: ["Thesis"], toggles: [],
                  hours: { start: "09:00", end: "17:30", lunch: true },
                  projects: [thesis], habits: ["Walk", "Stretch"],
                  workStart: "09:00", workEnd: "17:30", lunch: true },
                { tag: "a blank name is left out", names: ["  ", " Thesis "], toggles: [],
                  hours: { start: "09:00", end: "17:30", lunch: true },
                  projects: [thesis], habits: ["Walk", "Stretch"],
                  workStart: "09:00", workEnd: "17:30", lunch: true },
                { tag: "three names, habits in the order chosen", names: ["Thesis", "Garden", "Band"],
                  toggles: ["walk", "hydration", "walk"],
                  hours: { start: "08:15", end: "16:00", lunch: false },
                  projects: [thesis, { name: "Garden", icon: "📚", colour: "#2A9D8F" },
                             { name: "Band", icon: "💻", colour: "#F4B740" }],
                  habits: ["Stretch", "Water", "Walk"],
                  workStart: "08:15", workEnd: "16:00", lunch: false },
                { tag: "cleared work times keep the stored ones", names: [""],
                  toggles: ["walk", "stretch"],
                  hours: { start: "", end: "", lunch: true },
                  projects: [], habits: [],
                  workStart: "09:00", workEnd: "17:30", lunch: true }
            ]
        }
        function test_finishingWritesEverythingTheTourGathered(data) {
            const storedEnd = testStore.setting("workEnd")
            compare(storedEnd, "17:30")
            walk(data.names, data.toggles, data.hours)
            compare(testStore.projects(), data.projects)
            compare(testStore.habitNames(), data.habits)
            compare(testStore.setting("workStart"), data.workStart)
            compare(testStore.setting("workEnd"), data.workEnd)
            compare(testStore.setting("lunchEnabled"), data.lunch)
            compare(testStore.setting("onboardingDone"), true)
        }

        // A time it cannot read holds the tour on its step with a word on how to type it, instead
        // of finishing without it.
        function test_anUnreadableWorkTimeIsToldNotDropped() {
            TourModel.goTo(3)
            const start = named("tourHours_workStart")
            tryVerify(() => start !== null)
            start.forceActiveFocus(Qt.TabFocusReason)
            start.selectAll()
            type("1815")
            keyClick(Qt.Key_Return)
            compare(TourModel.step, 3)
            const note = Find.find(screen, it => it.visible && it.Accessible
                                                 && it.Accessible.role === Accessible.StatusBar
                                                 && it.text.indexOf("1815") >= 0)
            verify(note, "the line under the field")
            compare(note.text, "\"1815\" isn't a time yet. Type hours and minutes with a colon, like 18:15.")
            start.selectAll()
            type("8:15")
            keyClick(Qt.Key_Return)
            compare(TourModel.step, 4)
            compare(testStore.setting("workStart"), "08:15")
        }

        function test_eachNameShowsTheIconItsProjectWillGet() {
            keyClick(Qt.Key_Space)
            type(" ")
            press("tourAddName")
            compare(TourModel.nameIcons, ["🚀", "🚀"], "a blank takes no turn")
            type("Garden")
            named("tourName0").forceActiveFocus()
            type("Thesis")
            compare(TourModel.nameIcons, ["🚀", "📚"])
        }

        function test_threeHabitsDisableTheOthersUntilOneIsUnchosen() {
            TourModel.goTo(2)
            const others = () => TourModel.library.filter(e => !e.chosen).map(e => habit(e.key))
            verify(others().every(button => button.enabled))
            press("tourHabit_hydration")
            verify(habit("hydration").checked)
            verify(others().length > 0)
            verify(others().every(button => !button.enabled && button.opacity === 0.4))
            // A disabled habit takes no focus and no press.
            mouseClick(habit("reading"))
            compare(TourModel.library.filter(e => e.chosen).length, 3)
            press("tourHabit_walk")
            verify(!habit("walk").checked)
            verify(others().every(button => button.enabled && button.opacity === 1))
        }

        function test_skipWritesNothingButTheTourBeingDone() {
            press("tourSkip")
            compare(testStore.setting("onboardingDone"), true)
            compare(testStore.projects(), [])
            compare(testStore.habitNames(), [])
        }

        function test_theFinishOffersTheFirstBlock() {
            walk(["Thesis"], [], { start: "09:00", end: "17:30", lunch: true })
            verify(named("tourStartFirst").activeFocus, "the first block is one key away")
            verify(!named("tourSkip"), "nothing left to skip")
            keyClick(Qt.Key_Space)
            verify(testStore.sessionPromptOpen())
        }
    }
}
