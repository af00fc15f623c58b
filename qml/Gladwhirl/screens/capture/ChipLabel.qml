import QtQuick
import Gladwhirl

// A capture chip's words: main text when on, muted when off.
Text {
    property bool on: false

    font.family: Theme.fontBody
    font.pixelSize: Theme.extraSmallSize
    font.weight: Font.DemiBold
    color: on ? Theme.text : Theme.textMuted
    verticalAlignment: Text.AlignVCenter
}
