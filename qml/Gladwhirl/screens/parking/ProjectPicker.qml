import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A drop-down of the active projects ({id, label}), starting on `startId`. `inline` draws it as
// the semibold title it stands in for (a block's project), without a frame.
T.ComboBox {
    id: picker
    property string startId: ""
    property bool inline: false
    property string name: Texts.t("parking.moveTo")

    textRole: "label"
    valueRole: "id"
    implicitWidth: Math.max(inline ? 0 : 10 * Theme.rem,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: inline ? 1.75 * Theme.rem : 2 * Theme.rem
    leftPadding: inline ? 0.375 * Theme.rem : 0.75 * Theme.rem
    rightPadding: inline ? 1.5 * Theme.rem : 2 * Theme.rem
    hoverEnabled: true
    font.family: Theme.fontBody
    font.pixelSize: inline ? Theme.bodySize : Theme.smallSize
    font.weight: inline ? Font.DemiBold : Font.Normal
    Accessible.name: name

    Component.onCompleted: currentIndex = Math.max(0, indexOfValue(startId))
    onStartIdChanged: currentIndex = Math.max(0, indexOfValue(startId))

    contentItem: Text {
        text: picker.displayText
        font: picker.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: picker.width - width - (picker.inline ? 0.375 : 0.625) * Theme.rem
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-down"
        size: 14
        color: Theme.textMuted
    }
    background: Rectangle {
        radius: picker.inline ? Theme.radiusFocus : Theme.radiusSmall
        color: !picker.inline ? Theme.surface
             : picker.hovered || picker.visualFocus ? Theme.surface2 : "transparent"
        border.width: picker.inline ? 0 : 1
        border.color: Theme.border
        FocusRing { target: picker }
    }
    delegate: T.ItemDelegate {
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 2 * Theme.rem
        leftPadding: 0.75 * Theme.rem
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: modelData.label
            font: picker.font
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle { color: parent.highlighted ? Theme.surface2 : Theme.surface }
    }
    popup: T.Popup {
        y: picker.height + 2
        width: picker.inline ? Math.max(picker.width, 12 * Theme.rem) : picker.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, 16 * Theme.rem)
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.surface
            border.width: 1
            border.color: Theme.border
        }
    }
}
