import QtQuick
import Gladwhirl

// The one-off tasks: the add form, then Today, Soon and Later as the rules sort them, and what
// was ticked today.
PageLayout {
    id: screen
    implicitHeight: contentHeight

    Component.onCompleted: TasksModel.active = true
    Component.onDestruction: TasksModel.active = false

    readonly property bool nothing: TasksModel.today.count + TasksModel.soon.count
        + TasksModel.later.count + TasksModel.done.count === 0

    PageHeader {
        width: parent.width
        title: Texts.t("tasks.title")
        subtitle: Texts.t("tasks.subtitle")
        helpTopic: "tasks"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
    }

    Card {
        width: parent.width
        TaskAddForm { width: parent.width }
    }

    Text {
        objectName: "tasksEmpty"
        width: parent.width
        visible: screen.nothing
        text: Texts.t("tasks.empty")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.bodySize
        color: Theme.textMuted
    }

    TaskGroup {
        objectName: "todayGroup"
        width: parent.width
        title: Texts.t("tasks.group.today")
        hint: Texts.t("tasks.groupHint.today")
        rows: TasksModel.today
    }
    TaskGroup {
        objectName: "soonGroup"
        width: parent.width
        title: Texts.t("tasks.group.soon")
        hint: Texts.t("tasks.groupHint.soon")
        rows: TasksModel.soon
    }
    TaskGroup {
        objectName: "laterGroup"
        width: parent.width
        title: Texts.t("tasks.group.later")
        hint: Texts.t("tasks.groupHint.later")
        rows: TasksModel.later
    }
    TaskGroup {
        objectName: "doneGroup"
        width: parent.width
        title: TasksModel.doneTitle
        rows: TasksModel.done
    }
}
