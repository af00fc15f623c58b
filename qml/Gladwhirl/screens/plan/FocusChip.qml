import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A project that is in or out of the session's focus: a dot in its colour, its icon and name.
T.AbstractButton {
    id: chip
    property bool selected: false
    property string dot: ""
    property string emoji: ""

    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    topPadding: 0.5 * Theme.rem
    bottomPadding: 0.5 * Theme.rem
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    // Checkable, or Qt 6.4 reports no state at all: assistive technology hears a check box.
    checkable: true
    checked: selected
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: chip.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Row {
        spacing: 0.375 * Theme.rem
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.dot.length > 0
            width: 10
            height: 10
            radius: 5
            color: Theme.resolve(chip.dot)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: chip.emoji
            font.pixelSize: Theme.bodySize
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            color: chip.selected ? Theme.text : Theme.textMuted
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: chip.selected ? Theme.coralSoft : chip.hovered ? Theme.surface2 : Theme.surface
        border.width: 1
        border.color: chip.selected ? Theme.coral : Theme.border
        FocusRing { target: chip }
    }
}
