import QtQuick
import Gladwhirl

// "Where you left off": a box with a coloured left edge, a small uppercase label over the note
// in the display font, line breaks kept.
Rectangle {
    id: box
    property string edgeColour: ""
    property string label: ""
    property string labelIcon: ""
    property string note: ""
    property real noteSize: 1.5 * Theme.rem
    property real padding: 1.25 * Theme.rem

    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.resolve(edgeColour)

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 4
        radius: Theme.radius
        color: Theme.surface2
    }

    Column {
        id: column
        x: box.padding + 4
        y: box.padding
        width: box.width - 2 * box.padding - 4
        spacing: 0.25 * Theme.rem
        Text {
            width: parent.width
            text: (box.labelIcon ? box.labelIcon + " " : "") + box.label
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
            color: Theme.textMuted
        }
        Text {
            width: parent.width
            text: box.note
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontDisplay
            font.pixelSize: box.noteSize
            font.weight: Font.Medium
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.headingLineHeight * font.pixelSize
            color: Theme.text
        }
    }
}
