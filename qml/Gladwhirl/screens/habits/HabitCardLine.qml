import QtQuick
import Gladwhirl

// A line of muted text under a habit's name: small, or extra small when not `small`; hidden
// while empty.
Text {
    property bool small: true
    visible: text.length > 0
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    font.family: Theme.fontBody
    font.pixelSize: small ? Theme.smallSize : Theme.extraSmallSize
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
