import QtQuick
import Gladwhirl

// A label, a fully rounded bar filled to `fraction`, and a muted figure at the right.
Item {
    id: row
    property string label: ""
    property real labelWidth: 9 * Theme.rem
    property real fraction: 0
    property color fill: Theme.coral
    property real barHeight: Theme.rem
    property string figure: ""
    property bool labelBold: true

    implicitHeight: Math.max(labelText.implicitHeight, barHeight)
    Accessible.role: Accessible.ListItem
    Accessible.name: label + ", " + figure

    Text {
        id: labelText
        anchors.verticalCenter: parent.verticalCenter
        width: row.labelWidth
        text: row.label
        elide: Text.ElideRight
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        font.weight: row.labelBold ? Font.DemiBold : Font.Normal
        color: Theme.text
    }
    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: row.labelWidth + 0.75 * Theme.rem
        width: row.width - x - figureText.width - 0.75 * Theme.rem
        height: row.barHeight
        radius: height / 2
        color: Theme.surface2
        Rectangle {
            objectName: "barFill"
            width: parent.width * Math.max(0, Math.min(1, row.fraction))
            height: parent.height
            radius: height / 2
            color: row.fill
            visible: width > 0
        }
    }
    Text {
        id: figureText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, 3.5 * Theme.rem)
        horizontalAlignment: Text.AlignRight
        text: row.figure
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        color: Theme.textMuted
    }
}
