import QtQuick
import Gladwhirl

// The four ways to add to a session, in this order: a work block, quick tasks, a habit (only
// when there are active habits) and a break.
Item {
    id: buttons
    property string size: "md"
    property var habits: []
    signal addWork()
    signal addQuickTasks()
    signal addHabit(string habitId)
    signal addBreak()

    // What the row needs on one line; narrower, it wraps.
    implicitWidth: Array.from(row.children, c => c.visible ? c.implicitWidth : 0)
        .reduce((sum, w) => sum + w, 0) + Math.max(0, row.children.length - 1) * row.spacing
    implicitHeight: row.implicitHeight

    Flow {
        id: row
        width: buttons.width
        spacing: 0.5 * Theme.rem

        Button {
            size: buttons.size
            iconName: "plus"
            text: Texts.t("plan.addWork")
            onClicked: buttons.addWork()
        }
        Button {
            size: buttons.size
            iconName: "square-check-big"
            text: Texts.t("plan.addQuickTasks")
            onClicked: buttons.addQuickTasks()
        }
        HabitAdder {
            visible: buttons.habits.length > 0
            size: buttons.size
            habits: buttons.habits
            onChosen: habitId => buttons.addHabit(habitId)
        }
        Button {
            size: buttons.size
            iconName: "plus"
            text: Texts.t("plan.addBreak")
            onClicked: buttons.addBreak()
        }
    }
}
