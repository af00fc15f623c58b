import QtQuick
import Gladwhirl

// Step 2: up to three library habits for the breaks; none is fine too.
Column {
    id: step
    signal back()
    signal next()
    width: parent ? parent.width : 0
    spacing: 1.5 * Theme.rem

    TourHeading {
        title: Texts.t("onboarding.habitsTitle")
        body: Texts.t("onboarding.habitsBody")
    }
    Grid {
        id: grid
        width: parent.width
        columns: 2
        spacing: 0.75 * Theme.rem
        Repeater {
            model: TourModel.library
            TourHabitToggle {
                required property var modelData
                entry: modelData
                objectName: "tourHabit_" + modelData.key
                width: (grid.width - grid.spacing) / 2
            }
        }
    }
    TourButtons {
        onBack: step.back()
        onForward: step.next()
    }
}
