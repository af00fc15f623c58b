import QtQuick
import Gladwhirl

// A keyboard key as it reads in help and shortcut lists.
Rectangle {
    property alias text: label.text

    implicitWidth: Math.max(1.5 * Theme.rem, label.implicitWidth + 2 * 0.375 * Theme.rem + 2)
    implicitHeight: Theme.lineHeight * Theme.extraSmallSize + 2
    width: implicitWidth
    height: implicitHeight
    radius: Theme.radiusKey
    color: Theme.surface2
    border.width: 1
    border.color: Theme.border
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        font.weight: Font.DemiBold
        color: Theme.textMuted
        Accessible.ignored: true
    }
}
