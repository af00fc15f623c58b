import QtQuick
import Gladwhirl

// The Habits screen: one card per habit, active ones first, and the starter library's
// suggestions under them. n (outside text fields) opens a new habit.
PageLayout {
    id: screen
    implicitHeight: contentHeight

    Component.onCompleted: HabitsModel.active = true
    Component.onDestruction: HabitsModel.active = false

    function newHabit() { Router.navigate("/habits/new") }

    Connections {
        target: ShellKeys
        function onNewRequested() { screen.newHabit() }
    }

    PageHeader {
        width: parent.width
        title: Texts.t("habits.title")
        subtitle: Texts.t("habits.subtitle")
        helpTopic: "habits"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
        Button {
            objectName: "newHabit"
            variant: "primary"
            iconName: "plus"
            text: Texts.t("habits.new")
            Accessible.description: "N"
            onClicked: screen.newHabit()
        }
    }

    EmptyState {
        visible: HabitsModel.habits.count === 0
        width: parent.width
        title: Texts.t("habits.empty")
        body: Texts.t("habits.emptyBody")
        Button {
            variant: "primary"
            iconName: "plus"
            text: Texts.t("habits.new")
            onClicked: screen.newHabit()
        }
    }

    Column {
        visible: HabitsModel.habits.count > 0
        width: parent.width
        spacing: 0.75 * Theme.rem
        Accessible.role: Accessible.List
        Repeater {
            model: HabitsModel.habits
            delegate: HabitCard {
                required property var model
                width: parent.width
                habit: model
                onEditRequested: Router.navigate("/habits/" + model.id)
            }
        }
    }

    HabitSuggestionRow { width: parent.width }
}
