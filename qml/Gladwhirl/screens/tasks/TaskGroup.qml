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
        const index = rows ? rows.indexOf(taskId) : -1
        if (index < 0)
            return false
        list.rowAt(index).focusUrgency(reason)
        return true
    }

    LazyRows {
        id: list
        width: parent.width
        spacing: 0.375 * Theme.rem
        estimate: 3.25 * Theme.rem
        Accessible.role: Accessible.List
        Accessible.name: group.listName
        model: group.rows
        row: TaskRow {
            required property var model
            width: parent.width
            task: model
            sessionLive: TasksModel.sessionLive
            onUrgencyChosen: (taskId, reason) => group.urgencyChosen(taskId, reason)
        }
    }
}
