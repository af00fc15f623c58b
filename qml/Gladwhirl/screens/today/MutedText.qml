import QtQuick
import Gladwhirl

// Muted body text; `small` for the small size in semibold.
Text {
    property bool small: false
    wrapMode: Text.Wrap
    font.family: Theme.fontBody
    font.pixelSize: small ? Theme.smallSize : Theme.bodySize
    font.weight: small ? Font.DemiBold : Font.Normal
    lineHeightMode: Text.FixedHeight
    lineHeight: Theme.lineHeight * font.pixelSize
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
