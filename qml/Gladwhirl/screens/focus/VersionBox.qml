import QtQuick
import Gladwhirl

// One way to do a habit: a label over its sentence, on a tinted box.
Rectangle {
    id: box
    property color fill: Theme.surface2
    property color labelColour: Theme.textMuted
    property string label: ""
    property string text: ""

    implicitHeight: column.implicitHeight + 1.5 * Theme.rem
    radius: Theme.radius
    color: fill

    Column {
        id: column
        x: 0.75 * Theme.rem
        y: 0.75 * Theme.rem
        width: box.width - 1.5 * Theme.rem
        spacing: 0.25 * Theme.rem
        SmallCaps {
            width: parent.width
            text: box.label
            color: box.labelColour
        }
        Text {
            width: parent.width
            text: box.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }
    }
}
