import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// "Skip to content": first in the tab order, seen only while it has the keyboard focus.
AbstractButton {
    id: link
    signal skip()

    text: Texts.t("nav.skipToContent")
    focusPolicy: Qt.TabFocus
    EnterKey.clicks: true
    opacity: activeFocus ? 1 : 0
    z: 10
    x: 0.5 * Theme.rem
    y: 0.5 * Theme.rem
    padding: 0.5 * Theme.rem
    font.family: Theme.fontBody
    font.weight: Font.DemiBold
    font.pixelSize: Theme.bodySize

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    onClicked: skip()

    contentItem: Text {
        text: link.text
        font: link.font
        color: Theme.text
    }
    background: Rectangle {
        radius: 0.75 * Theme.rem
        color: Theme.surface
        border.color: Theme.border
        FocusRing { target: link }
    }
}
