import QtQuick
import Gladwhirl

// A titled list of task rows; hidden while it has none.
Section {
    id: group
    property var rows: null
    property string listName: title

    visible: rows !== null && rows.count > 0
    signal urgencyChosen(string taskId, int reason)

    // Gives the focus to the urgency picker of the task's row here; false when it is not here.
    function focusUrgency(taskId, reason) {
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAt(i)
            if (row && row.task.id === taskId) {
                row.focusUrgency(reason)
                return true
            }
        }
        return false
    }

    Column {
        width: parent.width
        spacing: 0.375 * Theme.rem
        Accessible.role: Accessible.List
        Accessible.name: group.listName
        Repeater {
            id: list
            model: group.rows
            delegate: TaskRow {
                required property var model
                width: parent.width
                task: model
                sessionLive: TasksModel.sessionLive
                onUrgencyChosen: (taskId, reason) => group.urgencyChosen(taskId, reason)
            }
        }
    }
}
