import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// One sidebar entry: icon and text, the current look, an optional count or key cap at its end.
AbstractButton {
    id: item
    property string iconName: ""
    property bool current: false
    property int count: 0
    property string keyCap: ""
    // The Help link: small text and less height.
    property bool small: false
    // Screen readers hear the entry's keyboard shortcuts ("Control+2 Meta+2").
    property string shortcutText: ""
    property int role: Accessible.Link

    readonly property color ink: current || hovered ? Theme.text : Theme.textMuted

    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    topPadding: (small ? 0.375 : 0.5) * Theme.rem
    bottomPadding: topPadding
    font.family: Theme.fontBody
    font.weight: Font.DemiBold
    font.pixelSize: small ? 0.875 * Theme.rem : Theme.bodySize
    hoverEnabled: true

    Accessible.role: role
    Accessible.name: text
    Accessible.description: shortcutText
    // The nearest Qt has to "the current page": assistive technology hears it as selected.
    Accessible.selected: current
    Accessible.onPressAction: item.clicked()

    contentItem: Item {
        id: content
        readonly property real gap: 0.5 * Theme.rem
        // A long label beside a long key cap ("Capture a thought", Ctrl+Shift+Space) keeps its
        // words: the key cap moves under it.
        readonly property bool stacked: trailing.width > 0
            && label.x + label.implicitWidth + gap + trailing.width > width
        implicitHeight: stacked ? label.implicitHeight + trailing.height
                                : Math.max(icon.height, label.implicitHeight, trailing.height)

        Icon {
            id: icon
            anchors.verticalCenter: content.stacked ? label.verticalCenter : parent.verticalCenter
            name: item.iconName
            size: item.small ? 16 : 18
            color: item.ink
        }
        Text {
            id: label
            x: icon.width + content.gap
            y: content.stacked ? 0 : (parent.height - height) / 2
            width: parent.width - x - (content.stacked ? 0 : trailing.width + content.gap)
            text: item.text
            font: item.font
            color: item.ink
            elide: Text.ElideRight
        }
        Item {
            id: trailing
            x: content.stacked ? label.x : parent.width - width
            y: content.stacked ? label.height : (parent.height - height) / 2
            width: Math.max(countText.visible ? countText.implicitWidth : 0,
                            cap.visible ? cap.implicitWidth : 0)
            height: Math.max(countText.implicitHeight, cap.implicitHeight)
            Text {
                id: countText
                objectName: "navCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: item.count > 0
                text: item.count
                font.family: Theme.fontBody
                font.weight: Font.DemiBold
                font.pixelSize: Theme.extraSmallSize
                color: Theme.textMuted
            }
            KeyCap {
                id: cap
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: item.keyCap.length > 0
                text: item.keyCap
            }
        }
    }

    background: Rectangle {
        radius: 0.75 * Theme.rem
        color: item.current ? Theme.coralSoft : item.hovered ? Theme.surface2 : "transparent"
        FocusRing { target: item }
    }
}
