import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A rounded link chip ending in an arrow.
T.AbstractButton {
    id: link
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    padding: 0.5 * Theme.rem
    leftPadding: Theme.rem
    rightPadding: Theme.rem
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 0.375 * Theme.rem
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: link.text
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow-right"
                size: 14
                color: Theme.text
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: link.hovered ? Theme.surface2 : Theme.surface
        border.color: Theme.border
        FocusRing { target: link }
    }
}
