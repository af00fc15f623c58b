import QtQuick
import Gladwhirl
import "scrolling.js" as Scrolling

// A long list that makes its rows only as they come near the view of the page's ScrollRegion: a
// row stands in at `estimate` tall until it is within half a screen of the view, then is made and
// kept. Half a screen ahead and behind is made already, so Tab and the arrow keys always find the
// next row in place and the region scrolls it into view, which makes the rows past it. Outside a
// ScrollRegion (a component on its own) every row is made at once.
//
// `row` is given the model entry as its required `model`. One column by default; `columns`
// lays the rows out as a grid.
Grid {
    id: rows
    property alias model: repeater.model
    property Component row: null
    // How tall a row not yet made stands, so the page does not jump much as rows are made.
    property real estimate: 3 * Theme.rem
    readonly property alias count: repeater.count

    columns: 1

    // The made row at `index`, making it first; null past the end.
    function rowAt(index) {
        const slot = repeater.itemAt(index)
        return slot ? slot.make() : null
    }

    // The row made at `index`, or null while it is not made yet.
    function madeAt(index) {
        const slot = repeater.itemAt(index)
        return slot ? slot.made : null
    }

    property Item region: null
    // Rows are placed only once the list is complete: before, every row stands at the top.
    property bool complete: false

    function schedule() { Qt.callLater(refresh) }

    // Makes the rows within half a screen of the view, again while making them moved the rest.
    function refresh() {
        if (!complete || !shownIn || !visible || repeater.count === 0)
            return
        region = Scrolling.regionOf(rows)
        if (!region) {
            for (let i = 0; i < repeater.count; ++i)
                repeater.itemAt(i).make()
            return
        }
        for (let pass = 0; pass < 8 && makeNearView(); ++pass) {}
    }

    // True when a row was made.
    function makeNearView() {
        for (let it = rows; it && it !== region; it = it.parent)
            it.ensurePolished()
        forceLayout()
        const viewTop = region.mapToItem(rows, 0, 0).y
        const from = viewTop - region.height / 2
        const to = viewTop + 1.5 * region.height
        let made = false
        for (let i = firstEndingAfter(from); i < repeater.count; ++i) {
            const slot = repeater.itemAt(i)
            if (slot.y > to)
                break
            if (!slot.made) {
                slot.make()
                made = true
            }
        }
        return made
    }

    // The first row whose bottom lies below `y`, rows being laid out top to bottom.
    function firstEndingAfter(y) {
        let low = 0, high = repeater.count
        while (low < high) {
            const mid = (low + high) >> 1
            const slot = repeater.itemAt(mid)
            if (slot.y + slot.height < y)
                low = mid + 1
            else
                high = mid
        }
        return low
    }

    readonly property var shownIn: Window.window
    onShownInChanged: schedule()
    onHeightChanged: schedule()
    onVisibleChanged: refresh()
    Component.onCompleted: {
        complete = true
        refresh()
    }

    Connections {
        target: rows.region
        function onContentYChanged() { rows.schedule() }
        function onHeightChanged() { rows.schedule() }
        function onContentHeightChanged() { rows.schedule() }
    }

    Repeater {
        id: repeater
        // At once, so the rows in view are in the next frame; rows added one by one wait.
        onCountChanged: rows.refresh()
        onItemAdded: rows.schedule()
        delegate: RowSlot {
            id: slot
            property Item made: null
            width: (rows.width - (rows.columns - 1) * rows.spacing) / rows.columns
            implicitHeight: made ? made.implicitHeight : rows.estimate

            function make() {
                if (!made)
                    made = makeRow(rows.row, model)
                return made
            }

            Component.onDestruction: letGo()
        }
    }
}
