import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// A block's row: which controls a block offers in each state, and its Start by keyboard.
Item {
    id: host
    width: 700
    height: 200

    Component {
        id: rowComponent
        BlockRow {
            width: 640
            canStart: true
            canSkip: true
            canMove: true
            property int starts: 0
            property var moves: []
            onStartRequested: starts++
            onMoveRequested: step => moves.push(step)
        }
    }

    // The session view's project drop-down in the title's place.
    Component {
        id: pickerComponent
        ProjectPicker {
            inline: true
            model: [{ id: "p1", label: "Thesis" }]
            startId: "p1"
        }
    }

    function block(status, extra) {
        return Object.assign({ id: "b1", title: "Thesis", icon: "📚", colour: "#7C6FE0",
                               status: status, kindText: "Work", minutesText: "40 min",
                               pinnedText: "", isNext: false, isExtra: false,
                               startName: "Start this block: Thesis" }, extra || {})
    }

    TestCase {
        name: "BlockRow"
        when: windowShown

        function visibleNamed(row, name) {
            return Find.find(row, it => it.visible && it.Accessible && it.Accessible.name === name
                                    && it.clicked !== undefined)
        }

        function test_controlsByStatus_data() {
            return [
                { tag: "planned", block: block("planned"), start: true, moves: true, done: false, opacity: 1 },
                { tag: "pinned", block: block("planned", { pinnedText: "pinned at 15:00" }), start: true, moves: false, done: false, opacity: 1 },
                { tag: "active", block: block("active"), start: false, moves: false, done: false, opacity: 1 },
                { tag: "done", block: block("done"), start: false, moves: false, done: true, opacity: 1 },
                { tag: "skipped", block: block("skipped"), start: false, moves: false, done: false, opacity: 0.55 }
            ]
        }
        function test_controlsByStatus(data) {
            const row = createTemporaryObject(rowComponent, host, { block: data.block })
            waitForRendering(row)
            compare(!!visibleNamed(row, "Start this block: Thesis"), data.start)
            compare(!!visibleNamed(row, "Skip this block"), data.start)
            compare(!!visibleNamed(row, "Move up"), data.moves)
            compare(!!Find.find(row, it => it.visible && it.Accessible && it.Accessible.name === "Done"), data.done)
            compare(row.opacity, data.opacity)
        }

        // The drop-down's text starts where the title would and the row keeps its height.
        function test_projectPickerStandsExactlyInTheTitlesPlace() {
            const plain = createTemporaryObject(rowComponent, host, { block: block("planned") })
            const picking = createTemporaryObject(rowComponent, host,
                                                  { block: block("planned"), projectEditor: pickerComponent })
            waitForRendering(picking)
            const title = Find.find(plain, it => it.text === "Thesis" && it.visible)
            const editor = findChild(picking, "projectEditor")
            const pickerText = editor.item.contentItem
            compare(picking.height, plain.height)
            compare(pickerText.mapToItem(picking, 0, 0).x, title.mapToItem(plain, 0, 0).x)
            compare(editor.height, title.height)
        }

        function test_nextBlockStartIsPrimaryAndTheKeyboardPressesIt() {
            const row = createTemporaryObject(rowComponent, host, { block: block("planned", { isNext: true }) })
            waitForRendering(row)
            const start = visibleNamed(row, "Start this block: Thesis")
            compare(start.variant, "primary")
            start.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(row.starts, 1)
            keyClick(Qt.Key_Backtab)
            keyClick(Qt.Key_Backtab)
            keyClick(Qt.Key_Space)
            compare(row.moves, [1])
        }
    }
}
