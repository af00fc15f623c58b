import QtQuick
import Gladwhirl

// A step's heading with its muted line under it.
Column {
    property string title: ""
    property string body: ""
    width: parent ? parent.width : 0
    spacing: 0.5 * Theme.rem
    Text {
        width: parent.width
        text: parent.title
        wrapMode: Text.Wrap
        font.family: Theme.fontDisplay
        font.pixelSize: 1.75 * Theme.rem
        font.weight: Theme.headingWeight
        color: Theme.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        width: parent.width
        visible: text.length > 0
        text: parent.body
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.bodySize
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.lineHeight * font.pixelSize
        color: Theme.textMuted
    }
}
