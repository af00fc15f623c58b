import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// Task rows as the Tasks screen shows them in a group: moving offered only towards a neighbour,
// and the nudge shown for an open task left waiting while its editor is closed.
Item {
    id: host
    width: 800
    height: 400

    Component { id: rowComponent; TaskRow { width: 700 } }

    function task(extra) {
        return Object.assign({ id: "t1", title: "Renew passport", done: false, urgency: "soon",
                               size: "quick", dueDate: "", detail: "", nudge: false,
                               doneName: "Done: Renew passport", urgencyName: "How soon: Renew passport",
                               moveUpName: "Move up: Renew passport", moveDownName: "Move down: Renew passport",
                               editName: "Edit: Renew passport", aboveId: "", belowId: "" }, extra || {})
    }

    TestCase {
        name: "TaskGroups"
        when: windowShown

        function named(item, name) {
            return Find.find(item, it => it.visible && it.Accessible && it.Accessible.name === name)
        }

        function test_moveButtonsAtGroupEnds_data() {
            return [
                { tag: "first", above: "", below: "t2", up: false, down: true },
                { tag: "middle", above: "t0", below: "t2", up: true, down: true },
                { tag: "last", above: "t0", below: "", up: true, down: false },
                { tag: "alone", above: "", below: "", up: false, down: false }
            ]
        }
        function test_moveButtonsAtGroupEnds(data) {
            const row = createTemporaryObject(rowComponent, host,
                                              { task: task({ aboveId: data.above, belowId: data.below }) })
            waitForRendering(row)
            compare(!!named(row, "Move up: Renew passport"), data.up)
            compare(!!named(row, "Move down: Renew passport"), data.down)
            verify(named(row, "How soon: Renew passport"))
        }

        function test_nudgeVisibility_data() {
            return [
                { tag: "waiting", extra: { nudge: true }, editor: false, shown: true },
                { tag: "fresh", extra: { nudge: false }, editor: false, shown: false },
                { tag: "editing", extra: { nudge: true }, editor: true, shown: false },
                { tag: "done", extra: { nudge: true, done: true }, editor: false, shown: false }
            ]
        }
        function test_nudgeVisibility(data) {
            const row = createTemporaryObject(rowComponent, host,
                                              { task: task(data.extra), editorOpen: data.editor })
            waitForRendering(row)
            const nudge = Find.byText(row, "This has been waiting a while. Do it today, move it to later, or let it go?")
            compare(!!nudge && nudge.visible && nudge.parent.parent.visible, data.shown)
            compare(!!named(row, "Do it today"), data.shown)
            compare(!!named(row, "Let it go"), data.shown || (data.editor && !data.extra.done))
        }
    }
}
