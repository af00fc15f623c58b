import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A drop-down of the active projects ({id, label}), starting on `startId`.
T.ComboBox {
    id: picker
    property string startId: ""

    textRole: "label"
    valueRole: "id"
    implicitWidth: Math.max(10 * Theme.rem, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 2 * Theme.rem
    leftPadding: 0.75 * Theme.rem
    rightPadding: 2 * Theme.rem
    font.family: Theme.fontBody
    font.pixelSize: Theme.smallSize
    Accessible.name: Texts.t("parking.moveTo")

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
        x: picker.width - width - 0.625 * Theme.rem
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-down"
        size: 14
        color: Theme.textMuted
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.surface
        border.width: 1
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
        width: picker.width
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
