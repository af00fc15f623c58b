import QtQuick
import QtQuick.Layouts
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
    // A layout rather than a plain grid, so both habits of a row take the taller one's height.
    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: 0.75 * Theme.rem
        rowSpacing: 0.75 * Theme.rem
        // By position, so a toggle keeps its place and the focus when the choices change.
        Repeater {
            model: TourModel.library.length
            TourHabitToggle {
                required property int index
                entry: TourModel.library[index]
                objectName: "tourHabit_" + entry.key
                Layout.preferredWidth: (grid.width - grid.columnSpacing) / 2
                Layout.fillHeight: true
            }
        }
    }
    TourButtons {
        onBack: step.back()
        onForward: step.next()
    }
}
