import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The Plan screen's parts: which controls a draft row offers, the habit drop-down that always
// shows "+ Habit", the action bar held in view while the page scrolls, and the builder's save
// buttons waiting for the focus suggestion.
Item {
    id: host
    width: 700
    height: 400

    function row(extra) {
        return Object.assign({ id: "draft-1", title: "Thesis", icon: "📚", colour: "#7C6FE0",
                               minutesText: "40 min", pinnedText: "", pinned: false,
                               projectWork: false, projectId: "p1",
                               projectOptions: [{ id: "p1", label: "Thesis" }, { id: "p2", label: "Garden" }],
                               moveUpName: "Move up: Thesis", moveDownName: "Move down: Thesis",
                               removeName: "Remove: Thesis" }, extra || {})
    }

    Component {
        id: draftRowComponent
        DraftRow {
            width: 640
            property var moves: []
            property int removes: 0
            property var projects: []
            onMoveRequested: step => moves.push(step)
            onRemoveRequested: removes++
            onProjectChosen: id => projects.push(id)
        }
    }
    Component {
        id: adderComponent
        AddButtons {
            width: 640
            property var added: []
            onAddHabit: id => added.push(id)
        }
    }
    Component {
        id: scrolledPage
        Flickable {
            id: viewport
            width: 400
            height: 300
            contentHeight: pageLayout.height
            property alias bar: bar
            PageLayout {
                id: pageLayout
                width: viewport.width
                height: contentHeight
                implicitHeight: contentHeight
                Rectangle { width: parent.width; height: 800; color: Theme.surface2 }
                StickyActionBar {
                    id: bar
                    layout: pageLayout
                    width: parent.width
                    Button { text: "Go" }
                }
            }
        }
    }
    Component {
        id: builderComponent
        PlanBuilderFace { width: 700; height: 400 }
    }

    TestCase {
        name: "PlanParts"
        when: windowShown

        function named(root, name) {
            return Find.find(root, it => it.visible && it.Accessible && it.Accessible.name === name)
        }

        function test_draftRowControls_data() {
            return [
                { tag: "floating work", item: row(), moves: true, pin: false, picker: false },
                { tag: "project work", item: row({ projectWork: true }), moves: true, pin: false, picker: true },
                { tag: "pinned habit", item: row({ pinned: true, pinnedText: "pinned at 12:00" }),
                  moves: false, pin: true, picker: false }
            ]
        }
        function test_draftRowControls(data) {
            const draft = createTemporaryObject(draftRowComponent, host, { item: data.item })
            waitForRendering(draft)
            compare(!!named(draft, "Move up: Thesis"), data.moves)
            compare(!!named(draft, "Move down: Thesis"), data.moves)
            compare(!!named(draft, "pinned"), data.pin)
            compare(!!named(draft, "Project for this block"), data.picker)
            verify(!!named(draft, "Remove: Thesis"))
            compare(Find.find(draft, it => it.objectName === "draftTitle").visible, !data.picker)
        }

        function test_draftRowSignals() {
            const draft = createTemporaryObject(draftRowComponent, host, { item: row({ projectWork: true }) })
            waitForRendering(draft)
            named(draft, "Move up: Thesis").clicked()
            named(draft, "Move down: Thesis").clicked()
            named(draft, "Remove: Thesis").clicked()
            compare(draft.moves, [-1, 1])
            compare(draft.removes, 1)
            const picker = named(draft, "Project for this block")
            compare(picker.displayText, "Thesis")
            picker.activated(1)
            compare(draft.projects, ["p2"])
        }

        // The rows are updated in place as the draft reorders, so one picker shows name after
        // name; each gets the width it needs, none is cut while the row has room.
        function test_draftProjectPickerFitsEachNameItShows() {
            const options = [{ id: "p1", label: "Write my book and more" }, { id: "p2", label: "Tax" }]
            const draft = createTemporaryObject(draftRowComponent, host, {
                item: row({ projectWork: true, projectOptions: options, title: "Tax", projectId: "p2" }) })
            waitForRendering(draft)
            const picker = named(draft, "Project for this block")
            for (const shown of ["p1", "p2", "p1"]) {
                draft.item = row({ projectWork: true, projectOptions: options, projectId: shown })
                waitForRendering(draft)
                compare(picker.width, picker.implicitWidth, shown)
                verify(!picker.contentItem.truncated, shown)
            }
        }

        function test_habitAdderShowsHabitAgainAfterAChoice() {
            const buttons = createTemporaryObject(adderComponent, host, {
                habits: [{ id: "h1", label: "🚶 Walk" }, { id: "h2", label: "💧 Water" }] })
            const adder = named(buttons, "Add a habit")
            verify(adder)
            compare(adder.displayText, "+ Habit")
            adder.currentIndex = 2
            adder.activated(2)
            compare(buttons.added, ["h2"])
            compare(adder.currentIndex, 0)
            compare(adder.displayText, "+ Habit")
            // The first option is the caption only; choosing it adds nothing.
            adder.activated(0)
            compare(buttons.added, ["h2"])
        }

        function test_noHabitsNoHabitAdder() {
            const buttons = createTemporaryObject(adderComponent, host, { habits: [] })
            verify(!named(buttons, "Add a habit"))
            verify(!!named(buttons, "Work block"))
            verify(!!named(buttons, "Quick tasks"))
            verify(!!named(buttons, "Break"))
        }

        function test_actionBarStaysInView() {
            const flick = createTemporaryObject(scrolledPage, host)
            waitForRendering(flick)
            const bar = flick.bar
            const drawn = Find.find(flick, it => it.objectName === "actionBar")
            const barBottom = () => drawn.mapToItem(flick, 0, drawn.height).y
            // The bar stands outside the column its blur draws, or it would draw itself.
            let inside = drawn
            while (inside && inside !== pageLayout(flick).body)
                inside = inside.parent
            verify(!inside)
            // Far down the page, the bar is held at the bottom of the viewport.
            verify(bar.lift > 0)
            fuzzyCompare(barBottom(), flick.height, 1)
            // At the end of the page it sits in its own place.
            flick.contentY = flick.contentHeight - flick.height
            compare(bar.lift, 0)
            fuzzyCompare(barBottom(), flick.height - pageLayout(flick).padDown, 1)
        }
        function pageLayout(flick) {
            return Find.find(flick, it => it.padDown !== undefined)
        }

        function test_saveWaitsForTheFocusSuggestion() {
            // Without a store there is no suggestion, so nothing can be saved.
            const face = createTemporaryObject(builderComponent, host)
            waitForRendering(face)
            const letsGo = Find.find(face, it => it.objectName === "letsGo")
            const save = Find.find(face, it => it.objectName === "savePlan")
            verify(letsGo && save)
            verify(!letsGo.enabled)
            verify(!save.enabled)
        }
    }
}
