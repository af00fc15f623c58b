import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// The strong-coral push button of the shared look (variant "primary", size "md").
Button {
    id: control
    implicitHeight: 2.5 * Theme.rem
    leftPadding: Theme.rem
    rightPadding: Theme.rem
    font.family: Theme.fontBody
    font.pixelSize: Theme.bodySize
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.textOnCoral
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.rem
        color: control.down ? Qt.darker(Theme.coralStrong, 1.05)
             : control.hovered ? Qt.lighter(Theme.coralStrong, 1.05) : Theme.coralStrong
        opacity: control.enabled ? 1 : 0.5
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focus
    }
}
