import QtQuick

// A row of items that wraps onto further rows when it runs out of width, each row placed by
// `alignment` (left or centred) and its items centred on the row's middle. Flow can do neither:
// it keeps every wrapped row at the left and lines items up by their tops, so an icon beside
// taller buttons sits high. Hidden items take no room.
Item {
    id: wrap
    property real spacing: 0
    property int alignment: Qt.AlignLeft

    readonly property var shown: Array.from(children).filter(item => item.visible)
    // One row's width: apart from the rows, so that a layout may size the row by it.
    readonly property real naturalWidth: shown.reduce((sum, item) => sum + item.width, 0)
        + Math.max(0, shown.length - 1) * spacing

    // The rows of shown items, read again whenever an item appears, goes or changes size, or
    // the row changes width.
    readonly property var placement: {
        const rows = []
        let row = { items: [], width: 0, height: 0 }
        for (const item of shown) {
            const wider = row.items.length > 0 ? row.width + spacing + item.width : item.width
            if (row.items.length > 0 && wider > width) {
                rows.push(row)
                row = { items: [item], width: item.width, height: item.height }
                continue
            }
            row.items.push(item)
            row.width = wider
            row.height = Math.max(row.height, item.height)
        }
        if (row.items.length > 0)
            rows.push(row)
        const height = rows.reduce((sum, r) => sum + r.height, 0)
            + Math.max(0, rows.length - 1) * spacing
        return { rows: rows, height: height }
    }

    implicitWidth: naturalWidth
    implicitHeight: placement.height

    onPlacementChanged: place()
    onAlignmentChanged: place()

    function place() {
        let y = 0
        for (const row of placement.rows) {
            let x = alignment === Qt.AlignHCenter ? Math.round((width - row.width) / 2) : 0
            for (const item of row.items) {
                item.x = x
                item.y = y + Math.round((row.height - item.height) / 2)
                x += item.width + spacing
            }
            y += row.height + spacing
        }
    }
}
