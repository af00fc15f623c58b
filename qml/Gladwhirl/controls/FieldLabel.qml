import QtQuick
import Gladwhirl

// The small label above a field.
Text {
    font.family: Theme.fontBody
    font.pixelSize: Theme.smallSize
    font.weight: Font.DemiBold
    color: Theme.textMuted
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    wrapMode: Text.Wrap
}
