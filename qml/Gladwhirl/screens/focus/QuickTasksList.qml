import QtQuick
import Gladwhirl

// The quick tasks of a quick-tasks block: the waiting ones, the first of them emphasised, then
// those ticked off today, which can be reopened.
Column {
    id: list
    spacing: 0.5 * Theme.rem

    SmallCaps {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.t("focus.quickTasksLabel")
    }

    Column {
        width: parent.width
        visible: FocusModel.quickTasks.count === 0
        spacing: 0.5 * Theme.rem
        Text {
            objectName: "quickTasksEmpty"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: FocusModel.block.quickTasksEmptyText || ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.fontDisplay
            font.pixelSize: 1.25 * Theme.rem
            color: Theme.text
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "ghost"
            size: "sm"
            text: Texts.t("focus.quickTasksOpen")
            onClicked: Router.navigate("/tasks")
        }
    }

    Repeater {
        model: FocusModel.quickTasks
        delegate: Rectangle {
            id: row
            required property var model
            width: list.width
            implicitHeight: line.implicitHeight + 1.5 * Theme.rem
            radius: Theme.radius
            color: Theme.surface
            border.width: row.model.first ? 2 : 1
            border.color: row.model.first ? Qt.rgba(Theme.coral.r, Theme.coral.g, Theme.coral.b, 0.4)
                                          : Theme.border
            Row {
                id: line
                x: Theme.rem
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.rem
                spacing: 0.75 * Theme.rem
                TickBox {
                    objectName: "quickTaskTick"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.model.checkName
                    onClicked: FocusModel.setTaskDone(row.model.id, true)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20 - parent.spacing
                    text: row.model.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: row.model.first ? Theme.fontDisplay : Theme.fontBody
                    font.pixelSize: row.model.first ? 1.25 * Theme.rem : Theme.bodySize
                    font.weight: row.model.first ? Font.Medium : Font.DemiBold
                    color: Theme.text
                }
            }
        }
    }

    Repeater {
        model: FocusModel.tickedTasks
        delegate: Row {
            id: done
            required property var model
            width: list.width
            spacing: 0.5 * Theme.rem
            TickBox {
                objectName: "tickedTaskTick"
                anchors.verticalCenter: parent.verticalCenter
                side: 16
                checked: true
                text: done.model.checkName
                onClicked: FocusModel.setTaskDone(done.model.id, false)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16 - parent.spacing
                text: done.model.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                font.strikeout: true
                color: Theme.textMuted
            }
        }
    }
}
