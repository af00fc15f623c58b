import QtQuick
import QtQuick.Layouts
import Gladwhirl

// One of a project's own tasks: tick, title, moving and deleting. `task` holds a project task
// row's fields (projectTaskRows in C++).
Rectangle {
    id: row
    property var task: ({})

    implicitHeight: line.implicitHeight + Theme.rem
    radius: Theme.radiusSmall
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    Accessible.role: Accessible.ListItem
    Accessible.name: task.title || ""

    component RowAction: Button {
        variant: "ghost"
        size: "icon"
        implicitWidth: 1.75 * Theme.rem
        implicitHeight: 1.75 * Theme.rem
        iconSize: 14
    }

    RowLayout {
        id: line
        x: 0.75 * Theme.rem
        y: 0.5 * Theme.rem
        width: parent.width - 1.5 * Theme.rem
        spacing: 0.5 * Theme.rem
        TickBox {
            objectName: "projectTaskTick"
            text: row.task.doneName || ""
            checked: !!row.task.done
            onClicked: ProjectModel.setTaskDone(row.task.id, !row.task.done)
        }
        TitleText {
            Layout.fillWidth: true
            text: row.task.title || ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            font.strikeout: !!row.task.done
            color: row.task.done ? Theme.textMuted : Theme.text
        }
        RowAction {
            iconName: "chevron-up"
            text: row.task.moveUpName || ""
            onClicked: ProjectModel.moveTask(row.task.id, -1)
        }
        RowAction {
            iconName: "chevron-down"
            text: row.task.moveDownName || ""
            onClicked: ProjectModel.moveTask(row.task.id, 1)
        }
        RowAction {
            objectName: "deleteProjectTask"
            iconName: "trash"
            text: row.task.deleteName || ""
            onClicked: ProjectModel.removeTask(row.task.id)
        }
    }
}
