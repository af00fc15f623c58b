import QtQuick
import Gladwhirl

// The small muted line under a field that says what was understood, or how to type it; read out
// when it changes.
Text {
    wrapMode: Text.Wrap
    font.family: Theme.fontBody
    font.pixelSize: Theme.smallSize
    color: Theme.textMuted
    // Qt 6.4 cannot announce a live region; a status bar is the nearest role.
    Accessible.role: Accessible.StatusBar
    Accessible.name: text
}
