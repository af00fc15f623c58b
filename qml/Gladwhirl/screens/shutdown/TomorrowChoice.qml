import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// One project tomorrow can start with: its colour dot, icon and name; coral when chosen.
T.RadioButton {
    id: choice
    property var project: ({})

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    topPadding: 0.5 * Theme.rem
    bottomPadding: 0.5 * Theme.rem
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    Accessible.name: project.name
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 0.5 * Theme.rem
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 0.625 * Theme.rem
                height: width
                radius: width / 2
                color: choice.project.colour || Theme.coral
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: (choice.project.icon ? choice.project.icon + " " : "") + choice.project.name
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: choice.checked ? Theme.text : Theme.textMuted
            }
        }
    }
    background: Rectangle {
        radius: Theme.rem
        color: choice.checked ? Theme.coralSoft : choice.hovered ? Theme.surface2 : Theme.surface
        border.width: choice.checked ? 2 : 1
        border.color: choice.checked ? Theme.coral : Theme.border
        FocusRing { target: choice }
    }
}
