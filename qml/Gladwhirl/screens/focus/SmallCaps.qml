import QtQuick
import Gladwhirl

// A small (or extra-small) uppercase label in wide letter spacing, muted unless told otherwise.
Text {
    property bool extraSmall: false
    wrapMode: Text.Wrap
    font.family: Theme.fontBody
    font.pixelSize: extraSmall ? Theme.extraSmallSize : Theme.smallSize
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
