import QtQuick
import QtQuick.Shapes
import Gladwhirl

// One day of the month: filled by its focus heat, with its habits and tasks; a link to its wins
// up to today, a plain dashed square after it, nothing at all for a blank cell.
LinkArea {
    id: square
    property var cell: ({})
    property bool roomy: false
    readonly property bool link: !cell.blank && !cell.future

    enabled: link
    Accessible.role: link ? Accessible.Link : Accessible.StaticText
    Accessible.name: cell.blank ? "" : cell.name
    // The nearest Qt 6.4 has to "the current date": assistive technology hears it as selected.
    Accessible.selected: !!cell.today
    Accessible.ignored: cell.blank

    Item {
        anchors.fill: parent
        visible: !square.cell.blank
        HeatSwatch {
            anchors.fill: parent
            visible: !square.cell.future
            radius: 0.75 * Theme.rem
            level: square.cell.level || 0
            border.width: square.cell.today ? 2 : 1
            border.color: square.cell.today ? Theme.coral : square.hovered ? Theme.textMuted : Theme.border
        }
        Shape {
            anchors.fill: parent
            visible: square.cell.future
            ShapePath {
                strokeColor: Theme.border
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 3]
                fillColor: "transparent"
                PathSvg {
                    readonly property real w: square.width - 1
                    readonly property real h: square.height - 1
                    readonly property real r: Math.min(0.75 * Theme.rem, w / 2, h / 2)
                    path: "M " + (0.5 + r) + " 0.5 H " + (0.5 + w - r)
                          + " A " + r + " " + r + " 0 0 1 " + (0.5 + w) + " " + (0.5 + r)
                          + " V " + (0.5 + h - r)
                          + " A " + r + " " + r + " 0 0 1 " + (0.5 + w - r) + " " + (0.5 + h)
                          + " H " + (0.5 + r)
                          + " A " + r + " " + r + " 0 0 1 0.5 " + (0.5 + h - r)
                          + " V " + (0.5 + r)
                          + " A " + r + " " + r + " 0 0 1 " + (0.5 + r) + " 0.5 Z"
                }
            }
        }
        FocusRing { target: square }
    }
    // The square's name already says all of it.
    Item {
        anchors.fill: parent
        anchors.margins: 0.25 * Theme.rem
        visible: !square.cell.blank
        Text {
            anchors.top: parent.top
            anchors.left: parent.left
            text: square.cell.day || ""
            Accessible.ignored: true
            font.family: Theme.fontBody
            font.pixelSize: Theme.extraSmallSize
            font.weight: Font.DemiBold
            color: square.cell.level >= 3 || square.cell.today ? Theme.text : Theme.textMuted
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            height: Math.max(Theme.rem, implicitHeight)
            spacing: 0.25 * Theme.rem
            Text {
                visible: square.cell.habits > 0
                text: "🌱" + square.cell.habits
                Accessible.ignored: true
                font.family: Theme.fontBody
                font.pixelSize: square.roomy ? 11 : 10
                font.weight: Font.DemiBold
                color: Theme.tealStrong
            }
            Text {
                visible: square.cell.tasks > 0
                text: "✓" + square.cell.tasks
                Accessible.ignored: true
                font.family: Theme.fontBody
                font.pixelSize: square.roomy ? 11 : 10
                font.weight: Font.DemiBold
                color: Theme.textMuted
            }
        }
    }
}
