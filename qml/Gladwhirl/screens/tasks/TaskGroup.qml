import QtQuick
import Gladwhirl

// A titled list of task rows; hidden while it has none.
Section {
    id: group
    property var rows: null
    property string listName: title

    visible: rows !== null && rows.count > 0

    Column {
        width: parent.width
        spacing: 0.375 * Theme.rem
        Accessible.role: Accessible.List
        Accessible.name: group.listName
        Repeater {
            model: group.rows
            delegate: TaskRow {
                required property var model
                width: parent.width
                task: model
                sessionLive: TasksModel.sessionLive
            }
        }
    }
}
