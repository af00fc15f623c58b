import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// "+ Habit": a drop-down drawn as a secondary button of `size` (sm or md) whose choices are the
// active habits ({id, label}); choosing one reports it and shows "+ Habit" again.
T.ComboBox {
    id: adder
    property string size: "md"
    property var habits: []
    signal chosen(string habitId)

    readonly property string caption: "+ " + Texts.t("plan.addHabitShort")

    model: [{ id: "", label: caption }].concat(habits)
    textRole: "label"
    valueRole: "id"
    currentIndex: 0
    displayText: caption
    implicitHeight: (size === "sm" ? 2 : 2.5) * Theme.rem
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: (size === "sm" ? 0.75 : 1) * Theme.rem
    rightPadding: leftPadding
    hoverEnabled: true
    font.family: Theme.fontBody
    font.pixelSize: size === "sm" ? Theme.smallSize : Theme.bodySize
    font.weight: Font.DemiBold
    Accessible.name: Texts.t("plan.addHabit")

    onActivated: index => {
        const choice = model[index]
        currentIndex = 0
        if (index > 0)
            chosen(choice.id)
    }

    contentItem: Text {
        text: adder.displayText
        font: adder.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    indicator: null
    background: Rectangle {
        radius: adder.size === "sm" ? Theme.radiusSmall : Theme.radius
        color: adder.hovered || adder.down ? Theme.surface2 : Theme.surface
        border.width: 1
        border.color: Theme.border
        FocusRing { target: adder }
    }
    delegate: T.ItemDelegate {
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 2 * Theme.rem
        leftPadding: 0.75 * Theme.rem
        rightPadding: 0.75 * Theme.rem
        enabled: index > 0
        highlighted: adder.highlightedIndex === index
        contentItem: Text {
            text: modelData.label
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            color: parent.enabled ? Theme.text : Theme.textMuted
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle { color: parent.highlighted ? Theme.surface2 : Theme.surface }
    }
    popup: T.Popup {
        y: adder.height + 2
        width: Math.max(adder.width, 12 * Theme.rem)
        implicitHeight: Math.min(contentItem.implicitHeight + 2, 16 * Theme.rem)
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: adder.popup.visible ? adder.delegateModel : null
            currentIndex: adder.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.surface
            border.width: 1
            border.color: Theme.border
        }
    }
}
