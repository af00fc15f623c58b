import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The screens inside the shell over a real store: a keyboard press that takes away or replaces
// the focused control leaves the focus on the control that took its place, or the nearest one
// that makes sense, never on nothing.
Item {
    id: host
    width: 900
    height: 760

    Component { id: shellComponent; AppShell { anchors.fill: parent } }

    TestCase {
        name: "FocusTakesItsPlace"
        when: windowShown

        property var shell: null

        function cleanup() {
            if (shell)
                shell.destroy()
            shell = null
            Router.navigate("/")
            testStore.close()
        }
        function open(data) {
            testStore.open(data.onboarded !== false)
            if (data.store)
                data.store()
            Router.navigate(data.location)
            shell = createTemporaryObject(shellComponent, host)
            if (data.location === "/plan")
                tryVerify(() => PlanBuilder.focusKnown, 2000, "the focus suggestion")
            if (data.screen)
                data.screen()
            waitForRendering(shell)
        }
        function focused() {
            return host.Window.activeFocusItem
        }
        function nameOf(item) {
            return item && item.Accessible ? item.Accessible.name + " (" + item + ")" : "nothing"
        }
        // Every shown keyboard control under `item` whose accessible name passes `match`, in
        // the order they stand.
        function controls(item, match) {
            const found = []
            const visit = it => {
                if (it.visible && it.activeFocusOnTab && match(it.Accessible.name || ""))
                    found.push(it)
                Array.from(it.children || []).forEach(visit)
                if (it.contentItem && !Array.from(it.children || []).includes(it.contentItem))
                    visit(it.contentItem)
            }
            if (item)
                visit(item)
            return found
        }
        function named(name, within) {
            return controls(within || shell, it => it === name)[0]
        }
        function starting(prefix) {
            return controls(shell, it => it.startsWith(prefix))
        }
        function group(name) {
            return Find.find(shell, it => it.visible && it.Accessible.name === name
                                          && it.Accessible.role === Accessible.Grouping)
        }
        function byObjectName(name) {
            return Find.find(shell, it => it.objectName === name && it.visible)
        }
        // The row of a plan builder's move button.
        function rowOf(button) {
            let row = button
            while (row && row.Accessible.role !== Accessible.ListItem)
                row = row.parent
            return row
        }
        function moveButton(row, direction) {
            return controls(row, it => it.startsWith(direction))[0]
        }

        function test_theFocusTakesTheGoneControlsPlace_data() {
            const habits = () => { testStore.createHabit("Walk"); testStore.createHabit("Water") }
            const chooseSomeHabits = () => {
                TourModel.goTo(2)
                TourModel.toggleHabit(TourModel.library[0].key)
                TourModel.toggleHabit(TourModel.library[1].key)
            }
            return [
                { tag: "Tiny on Today's habit card", location: "/", store: habits,
                  target: () => named("Tiny", group("Walk")), expect: () => named("Undo: Walk") },
                { tag: "Did it on the Habits screen's card", location: "/habits", store: habits,
                  target: () => named("Did it", group("Water")), expect: () => named("Undo: Water") },
                { tag: "Tiny on the Habits screen's card", location: "/habits", store: habits,
                  target: () => named("Tiny", group("Water")), expect: () => named("Undo: Water") },
                { tag: "Skip this block on Today's list: the next row's skip",
                  location: "/", store: () => testStore.planSession(120),
                  target: () => starting("Skip this block")[0],
                  remember: () => starting("Skip this block")[1],
                  expect: next => next },
                { tag: "Move up: the moved row's Move up", location: "/plan",
                  target: () => starting("Move up")[2], remember: () => starting("Move up")[2],
                  expect: button => button, row: 1 },
                { tag: "Move down: the moved row's Move down", location: "/plan",
                  target: () => starting("Move down")[0], remember: () => starting("Move down")[0],
                  expect: button => button, row: 1 },
                { tag: "Move up into the top row: its Move down", location: "/plan",
                  target: () => starting("Move up")[1],
                  remember: () => moveButton(rowOf(starting("Move up")[1]), "Move down"),
                  expect: button => button, row: 0 },
                { tag: "Move down into the bottom row: its Move up", location: "/plan",
                  target: () => starting("Move down").slice(-2)[0],
                  remember: () => moveButton(rowOf(starting("Move down").slice(-2)[0]), "Move up"),
                  expect: button => button, row: -1 },
                { tag: "a task's urgency: the same task's picker in its new group",
                  location: "/tasks",
                  store: () => { testStore.createTask("Renew passport", "today"); testStore.createTask("Pay rent", "today") },
                  target: () => named("How soon: Renew passport"), key: Qt.Key_Down,
                  expect: () => named("How soon: Renew passport") },
                { tag: "Escape in the new-project field: the header's New project",
                  location: "/projects", target: () => byObjectName("newProject"),
                  then: Qt.Key_Escape, expect: () => byObjectName("newProject") },
                { tag: "Escape in the new-project field: the empty state's New project",
                  location: "/projects", target: () => starting("New project")[1],
                  then: Qt.Key_Escape, expect: () => starting("New project")[1] },
                { tag: "a tour habit toggled on", location: "/onboarding", onboarded: false,
                  screen: () => TourModel.goTo(2),
                  target: () => byObjectName("tourHabit_" + TourModel.library[0].key),
                  expect: () => byObjectName("tourHabit_" + TourModel.library[0].key) },
                { tag: "a tour habit toggled on as the third", location: "/onboarding", onboarded: false,
                  screen: chooseSomeHabits,
                  target: () => byObjectName("tourHabit_" + TourModel.library[2].key),
                  expect: () => byObjectName("tourHabit_" + TourModel.library[2].key) },
                { tag: "the tour's habits step by Next: its first habit", location: "/onboarding",
                  onboarded: false, screen: () => TourModel.goTo(1),
                  target: () => byObjectName("tourForward"),
                  expect: () => byObjectName("tourHabit_" + TourModel.library[0].key) },
                { tag: "the tour's hours step by Next: Work starts", location: "/onboarding",
                  onboarded: false, screen: () => TourModel.goTo(2),
                  target: () => byObjectName("tourForward"), expect: () => named("Work starts") },
                { tag: "the tour's habits step by Back: its first habit", location: "/onboarding",
                  onboarded: false, screen: () => TourModel.goTo(3),
                  target: () => byObjectName("tourBack"),
                  expect: () => byObjectName("tourHabit_" + TourModel.library[0].key) },
                { tag: "the tour's projects step by Back: the last name", location: "/onboarding",
                  onboarded: false, screen: () => TourModel.goTo(2),
                  target: () => byObjectName("tourBack"), expect: () => starting("Name").slice(-1)[0] },
                { tag: "the tour's last step by Done: Start my first block", location: "/onboarding",
                  onboarded: false, screen: () => TourModel.goTo(3),
                  target: () => byObjectName("tourForward"), expect: () => named("Start my first block") }
            ]
        }
        function test_theFocusTakesTheGoneControlsPlace(data) {
            open(data)
            const target = data.target()
            verify(target, "the control to press")
            const remembered = data.remember ? data.remember() : null
            target.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => target.activeFocus)
            keyClick(data.key || Qt.Key_Space)
            if (data.then) {
                tryVerify(() => focused() !== target, 2000, "the press opened something")
                keyClick(data.then)
            }
            tryVerify(() => {
                const expected = data.expect(remembered)
                return !!expected && focused() === expected
            }, 3000, "focus on " + nameOf(focused()) + ", not " + nameOf(data.expect(remembered)))
            if (data.row !== undefined) {
                const rows = starting("Remove").map(rowOf)
                const at = data.row < 0 ? rows.length + data.row : data.row
                compare(rowOf(focused()), rows[at], "the moved row stands at " + at)
            }
            // And it stays there once everything has settled.
            wait(0)
            verify(focused() === data.expect(remembered), "still on " + nameOf(focused()))
        }
    }
}
