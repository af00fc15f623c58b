import QtQuick
import Gladwhirl

// The weekday names over the month's squares, Monday first, 0.25 rem apart.
Column {
    id: grid
    property bool roomy: false
    property string title: ""
    property var weekdays: []
    property var cells: []
    signal openDay(string date)

    readonly property real gap: 0.25 * Theme.rem
    readonly property real cellWidth: (width - 6 * gap) / 7

    spacing: gap
    Accessible.role: Accessible.Table
    Accessible.name: title

    Row {
        spacing: grid.gap
        Repeater {
            model: grid.weekdays
            Text {
                required property string modelData
                width: grid.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                font.weight: Font.DemiBold
                color: Theme.textMuted
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: text
            }
        }
    }
    Grid {
        columns: 7
        spacing: grid.gap
        Repeater {
            model: grid.cells
            CalendarDay {
                required property var modelData
                width: grid.cellWidth
                height: grid.roomy ? grid.cellWidth * 3 / 4 : grid.cellWidth
                cell: modelData
                roomy: grid.roomy
                onClicked: grid.openDay(modelData.date)
            }
        }
    }
}
