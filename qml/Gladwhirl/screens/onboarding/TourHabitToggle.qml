import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// One library habit to choose: pressed shows as a teal border on teal-soft.
T.Button {
    id: toggle
    required property var entry
    checkable: true
    checked: entry.chosen
    enabled: entry.enabled
    opacity: enabled ? 1 : 0.4
    implicitHeight: content.implicitHeight + 1.5 * Theme.rem
    padding: 0.75 * Theme.rem
    hoverEnabled: true
    EnterKey.clicks: true

    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: entry.name
    Accessible.description: Texts.t("habits.tiny", { tiny: entry.tiny })
    Accessible.onPressAction: TourModel.toggleHabit(entry.key)
    onClicked: TourModel.toggleHabit(entry.key)

    background: Rectangle {
        radius: Theme.radiusSmall
        color: toggle.checked ? Theme.tealSoft : Theme.surface
        border.width: toggle.checked ? 2 : 1
        border.color: toggle.checked ? Theme.teal : Theme.border
        FocusRing { target: toggle }
    }
    contentItem: Row {
        id: content
        spacing: 0.5 * Theme.rem
        Text {
            id: icon
            text: toggle.entry.icon
            font.pixelSize: 1.25 * Theme.rem
        }
        Column {
            width: toggle.availableWidth - icon.width - parent.spacing
            Text {
                width: parent.width
                text: toggle.entry.name
                elide: Text.ElideRight
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                width: parent.width
                text: Texts.t("habits.tiny", { tiny: toggle.entry.tiny })
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                color: Theme.textMuted
            }
        }
    }
}
