import QtQuick
import Gladwhirl

// The starter library's habits not yet added, as "add" chips; nothing when none is left.
// `limit` (0 for all) keeps the first ones; `added(habitId)` follows each add.
Flow {
    id: suggestions
    property int limit: 0
    signal added(string habitId)

    readonly property int shown: limit > 0 ? Math.min(limit, HabitSuggestions.entries.count)
                                           : HabitSuggestions.entries.count
    visible: shown > 0
    spacing: 0.5 * Theme.rem
    Accessible.role: Accessible.Grouping
    Accessible.name: Texts.t("habits.suggested")

    // Adding drops the entry from the list, which destroys its chip; so the chip only asks,
    // and the row, which stays, passes the new habit on.
    function add(entryId) {
        const habitId = HabitSuggestions.add(entryId)
        if (habitId)
            added(habitId)
    }

    Component.onCompleted: HabitSuggestions.attach()
    Component.onDestruction: HabitSuggestions.detach()

    Text {
        height: 2 * Theme.rem
        verticalAlignment: Text.AlignVCenter
        text: Texts.t("habits.suggested")
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        color: Theme.textMuted
        Accessible.ignored: true
    }
    Repeater {
        model: HabitSuggestions.entries
        delegate: HabitChip {
            required property var model
            required property int index
            visible: index < suggestions.shown
            objectName: "suggest-" + model.id
            dashed: true
            muted: true
            iconName: "plus"
            emoji: model.icon
            text: model.name
            detail: model.minutes
            Accessible.name: model.accessibleName
            onClicked: suggestions.add(model.id)
        }
    }
}
