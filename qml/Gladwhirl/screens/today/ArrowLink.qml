import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A small muted link ending in an arrow; the main colour on hover.
T.AbstractButton {
    id: link
    property string iconName: ""
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    readonly property color ink: hovered ? Theme.text : Theme.textMuted

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 0.375 * Theme.rem
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: link.iconName.length > 0
                name: link.iconName
                size: 16
                color: link.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: link.text
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                color: link.ink
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow-right"
                size: 14
                color: link.ink
            }
        }
    }
    background: Item { FocusRing { target: link } }
}
