import QtQuick
import Gladwhirl

// The session builder: length, focus projects, energy and habits give a draft, which can be
// changed by hand before it is saved (and perhaps started). Nothing is stored before that.
PageLayout {
    id: page
    implicitHeight: contentHeight
    signal cancelled()
    // Let's go (`go`) or Save plan; the screen that holds the builder stores and leaves it.
    signal saveRequested(bool go)

    Component.onCompleted: {
        PlanBuilder.active = true
        PlanBuilder.begin(Router.query.minutes || "")
    }
    Component.onDestruction: PlanBuilder.active = false

    // Asked for a new session again while the builder shows: start afresh.
    Connections {
        target: Router
        function onRouteChanged() {
            if (Router.screen === "plan" && Router.query.new === "1")
                PlanBuilder.begin(Router.query.minutes || "")
        }
    }

    PageHeader {
        width: parent.width
        title: Texts.t("plan.title")
        subtitle: Texts.t("plan.subtitle")
        helpTopic: "plan"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
    }

    Section {
        width: parent.width
        title: Texts.t("session.howLong")
        LengthPicker {
            width: parent.width
            minutes: PlanBuilder.minutes
            start: PlanBuilder.start
            onPicked: minutes => PlanBuilder.setMinutes(minutes)
        }
    }

    Section {
        width: parent.width
        title: Texts.t("plan.focusTitle")
        hint: PlanBuilder.projectChips.length > 0 ? Texts.t("plan.focusHint") : ""
        Column {
            width: parent.width
            visible: PlanBuilder.projectChips.length === 0
            spacing: 0.5 * Theme.rem
            Text {
                width: parent.width
                text: Texts.t("plan.noProjects")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                color: Theme.textMuted
            }
            Button {
                size: "sm"
                iconName: "plus"
                text: Texts.t("plan.addProject")
                onClicked: Router.navigate("/projects")
            }
        }
        Flow {
            width: parent.width
            visible: PlanBuilder.projectChips.length > 0
            spacing: 0.5 * Theme.rem
            Accessible.role: Accessible.Grouping
            Accessible.name: Texts.t("plan.focusTitle")
            Repeater {
                model: PlanBuilder.projectChips
                delegate: FocusChip {
                    required property var modelData
                    selected: modelData.selected
                    dot: modelData.colour
                    emoji: modelData.icon
                    text: modelData.name
                    onClicked: PlanBuilder.toggleFocus(modelData.id)
                }
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("plan.energyTitle")
        ChoiceGroup {
            width: parent.width
            name: Texts.t("plan.energyTitle")
            model: PlanBuilder.energyOptions
            value: PlanBuilder.energy
            onActivated: value => PlanBuilder.setEnergy(value)
        }
    }

    Section {
        width: parent.width
        title: Texts.t("plan.habitsTitle")
        hint: Texts.t("plan.habitsHint")
        Flow {
            width: parent.width
            visible: PlanBuilder.habitChips.length > 0
            spacing: 0.5 * Theme.rem
            Accessible.role: Accessible.Grouping
            Accessible.name: Texts.t("plan.habitsTitle")
            Repeater {
                model: PlanBuilder.habitChips
                delegate: HabitChip {
                    required property var modelData
                    toggles: true
                    chosen: modelData.selected
                    muted: !modelData.selected
                    emoji: modelData.icon
                    text: modelData.name
                    detail: modelData.detail
                    onClicked: PlanBuilder.toggleHabit(modelData.id)
                }
            }
        }
        HabitSuggestionRow {
            width: parent.width
            limit: 6
            onAdded: habitId => PlanBuilder.includeHabit(habitId)
        }
    }

    Section {
        width: parent.width
        title: Texts.t("plan.rotationTitle")
        hint: Texts.t("plan.rotationHint")
        actions: AddButtons {
            // Wraps in a narrow window rather than running off its edge.
            width: Math.min(implicitWidth, page.width - 2 * page.padAcross)
            size: "sm"
            habits: PlanBuilder.habitOptions
            onAddWork: PlanBuilder.addWork()
            onAddQuickTasks: PlanBuilder.addQuickTasks()
            onAddHabit: habitId => PlanBuilder.addHabit(habitId)
            onAddBreak: PlanBuilder.addBreak()
        }

        Flow {
            width: parent.width
            visible: PlanBuilder.draft.count > 0
            spacing: 0.5 * Theme.rem
            Text {
                objectName: "budgetLine"
                height: refit.visible ? refit.height : implicitHeight
                text: PlanBuilder.budgetText
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                width: Math.min(implicitWidth, parent.width)
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                color: Theme.textMuted
                // Qt 6.4 cannot announce a polite live region; a status bar is the nearest role.
                Accessible.role: Accessible.StatusBar
                Accessible.name: text
            }
            Button {
                id: refit
                visible: !PlanBuilder.budgetFits
                variant: "ghost"
                size: "sm"
                text: Texts.t("plan.refit")
                onClicked: PlanBuilder.refit()
            }
        }
        Card {
            width: parent.width
            visible: PlanBuilder.draft.count === 0
            Text {
                width: parent.width
                text: Texts.t("plan.emptyRotation")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                color: Theme.textMuted
            }
        }
        Column {
            width: parent.width
            visible: PlanBuilder.draft.count > 0
            spacing: 0.375 * Theme.rem
            Accessible.role: Accessible.List
            Accessible.name: Texts.t("plan.rotationTitle")
            Repeater {
                model: PlanBuilder.draft
                delegate: DraftRow {
                    required property var model
                    width: parent.width
                    item: model
                    onMoveRequested: step => PlanBuilder.moveBlock(model.id, step)
                    onRemoveRequested: PlanBuilder.removeBlock(model.id)
                    onProjectChosen: projectId => PlanBuilder.setProject(model.id, projectId)
                }
            }
        }
    }

    StickyActionBar {
        layout: page
        width: parent.width
        Button {
            objectName: "letsGo"
            variant: "primary"
            size: "lg"
            enabled: PlanBuilder.focusKnown
            text: Texts.t("plan.letsGo")
            onClicked: page.saveRequested(true)
        }
        Button {
            objectName: "savePlan"
            variant: "secondary"
            size: "lg"
            enabled: PlanBuilder.focusKnown
            text: Texts.t("plan.savePlan")
            onClicked: page.saveRequested(false)
        }
        Button {
            visible: PlanBuilder.hasPlan
            variant: "ghost"
            size: "lg"
            text: Texts.t("common.cancel")
            onClicked: page.cancelled()
        }
    }
}
