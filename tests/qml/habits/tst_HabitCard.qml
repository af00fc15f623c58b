import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// A habit card as the Habits screen shows it: the log controls by today's result, today's dot,
// the month count, the nudge and a paused habit's quiet card.
Item {
    id: host
    width: 700
    height: 500

    Component { id: cardComponent; HabitCard { width: 600 } }

    function habit(extra) {
        return Object.assign({ id: "h1", name: "Walk", icon: "🚶", fixedTime: "", tinyVersion: "step outside",
                               result: "", loggedText: "", undoName: "Undo: Walk", paused: false,
                               sentence: "Go for a walk", tinyLine: "Tiny: step outside",
                               timingLine: "Between blocks · 10 min", editName: "Edit: Walk",
                               nudge: "", nudgeText: "", nudgePose: "idle", daysInMonth: 31, dayOfMonth: 15,
                               dayResults: {}, monthLabel: "Days kept this month: 0", daysKeptText: "" },
                             extra || {})
    }

    TestCase {
        name: "HabitCard"
        when: windowShown

        function named(item, name) {
            return Find.find(item, it => it.visible && it.Accessible && it.Accessible.name === name)
        }
        function shown(item, text) {
            return Find.find(item, it => it.visible && it.text === text)
        }
        function todaysDot(card) {
            const day = Find.find(card, it => it.objectName === "day15")
            return Find.find(day, it => it.objectName === "dot")
        }

        function test_todaysResult_data() {
            return [
                { tag: "not logged", habit: {}, buttons: ["Did it", "Tiny", "Skip today"],
                  absent: ["Undo: Walk"], text: "", dot: "plain" },
                { tag: "full", habit: { result: "full", loggedText: "Done today", dayResults: { "15": "full" },
                                        monthLabel: "Days kept this month: 1", daysKeptText: "1 day kept this month" },
                  buttons: ["Undo: Walk"], absent: ["Did it", "Tiny", "Skip today"], text: "Done today", dot: "full" },
                { tag: "tiny", habit: { result: "tiny", loggedText: "Tiny counts. Done today.", dayResults: { "15": "tiny" },
                                        monthLabel: "Days kept this month: 1", daysKeptText: "1 day kept this month" },
                  buttons: ["Undo: Walk"], absent: ["Did it", "Tiny"], text: "Tiny counts. Done today.", dot: "ring" },
                { tag: "skipped", habit: { result: "skipped", loggedText: "Resting today", dayResults: { "15": "skipped" } },
                  buttons: ["Undo: Walk"], absent: ["Did it", "Tiny"], text: "Resting today", dot: "plain" }
            ]
        }
        function test_todaysResult(data) {
            const card = createTemporaryObject(cardComponent, host, { habit: habit(data.habit) })
            waitForRendering(card)
            for (const name of data.buttons)
                verify(named(card, name), name)
            for (const name of data.absent)
                verify(!named(card, name), name)
            if (data.text)
                verify(shown(card, data.text), data.text)
            // Only a kept result shows the check before its text.
            const check = Find.find(card, it => it.visible && it.name === "check")
            compare(!!check, data.dot !== "plain")

            const dot = todaysDot(card)
            compare(dot.border.width, data.dot === "ring" ? 2 : 0)
            if (data.dot === "full")
                compare(dot.color, Theme.teal)
            if (data.dot === "plain")
                compare(dot.color, Theme.border)

            const dots = named(card, data.habit.monthLabel || "Days kept this month: 0")
            verify(dots, "the dots are named by the month's count")
            const kept = Find.find(card, it => it.objectName === "daysKept")
            compare(kept.visible, !!data.habit.daysKeptText)
        }

        function test_nudge_data() {
            return [
                { tag: "none", nudge: "", text: "", pose: "" },
                { tag: "missed once", nudge: "missedOnce", text: "Never miss twice. Back at it?", pose: "shrug" },
                { tag: "fresh start", nudge: "freshStart", text: "Fresh start any time. Tiny counts.", pose: "idle" }
            ]
        }
        function test_nudge(data) {
            const card = createTemporaryObject(cardComponent, host,
                { habit: habit({ nudge: data.nudge, nudgeText: data.text, nudgePose: data.pose || "idle" }) })
            waitForRendering(card)
            const box = Find.find(card, it => it.objectName === "nudge")
            compare(box.visible, !!data.nudge)
            if (data.nudge) {
                verify(shown(box, data.text))
                compare(Find.mascot(box).pose, data.pose)
            }
        }

        function test_pausedHabitShowsItsWordsOnly() {
            const card = createTemporaryObject(cardComponent, host,
                { habit: habit({ paused: true, nudge: "freshStart", nudgeText: "Fresh start any time. Tiny counts." }) })
            waitForRendering(card)
            verify(shown(card, "Paused"))
            verify(shown(card, "Go for a walk"))
            verify(!named(card, "Did it"))
            verify(!named(card, "Days kept this month: 0"))
            verify(!Find.find(card, it => it.objectName === "nudge").visible)
        }

        function test_editButtonAsksForTheEditor() {
            const card = createTemporaryObject(cardComponent, host, { habit: habit() })
            const spy = createTemporaryObject(spyComponent, host, { target: card, signalName: "editRequested" })
            waitForRendering(card)
            mouseClick(named(card, "Edit: Walk"))
            compare(spy.count, 1)
        }
    }
    Component { id: spyComponent; SignalSpy {} }
}
