import QtQuick
import Gladwhirl

// The one-off tasks: the add form, then Today, Soon and Later as the rules sort them, and what
// was ticked today.
PageLayout {
    id: screen
    implicitHeight: contentHeight

    Component.onCompleted: TasksModel.active = true
    Component.onDestruction: TasksModel.active = false

    // A task whose urgency changed keeps the focus on its picker, in whichever group shows it
    // once the change is done.
    function followUrgency(taskId, reason) {
        Qt.callLater(() => {
            for (const group of [todayGroup, soonGroup, laterGroup, doneGroup]) {
                if (group.focusUrgency(taskId, reason))
                    return
            }
        })
    }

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
        id: todayGroup
        objectName: "todayGroup"
        onUrgencyChosen: (taskId, reason) => screen.followUrgency(taskId, reason)
        width: parent.width
        title: Texts.t("tasks.group.today")
        hint: Texts.t("tasks.groupHint.today")
        rows: TasksModel.today
    }
    TaskGroup {
        id: soonGroup
        objectName: "soonGroup"
        onUrgencyChosen: (taskId, reason) => screen.followUrgency(taskId, reason)
        width: parent.width
        title: Texts.t("tasks.group.soon")
        hint: Texts.t("tasks.groupHint.soon")
        rows: TasksModel.soon
    }
    TaskGroup {
        id: laterGroup
        objectName: "laterGroup"
        onUrgencyChosen: (taskId, reason) => screen.followUrgency(taskId, reason)
        width: parent.width
        title: Texts.t("tasks.group.later")
        hint: Texts.t("tasks.groupHint.later")
        rows: TasksModel.later
    }
    TaskGroup {
        id: doneGroup
        objectName: "doneGroup"
        onUrgencyChosen: (taskId, reason) => screen.followUrgency(taskId, reason)
        width: parent.width
        title: TasksModel.doneTitle
        rows: TasksModel.done
    }
}
