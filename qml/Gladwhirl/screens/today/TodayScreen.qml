import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// The home screen: a greeting, the one main card that offers the next sensible step, today's
// tasks, blocks and habits, and the parked thoughts. What shows is the model's choice.
PageLayout {
    id: page
    implicitHeight: contentHeight

    Component.onCompleted: TodayModel.active = true
    Component.onDestruction: TodayModel.active = false

    // Starts the named block (the next one when empty); the timer opens once one runs.
    function startBlock(blockId, starter) {
        if (TodayModel.startBlock(blockId, starter))
            Router.navigate("/focus")
    }

    Item {
        width: parent.width
        implicitHeight: Math.max(greetingColumn.implicitHeight, editPlan.visible ? editPlan.implicitHeight : 0)
        Column {
            id: greetingColumn
            anchors.bottom: parent.bottom
            width: parent.width - (editPlan.visible ? editPlan.width + Theme.rem : 0)
            Text {
                objectName: "dateLine"
                width: parent.width
                text: TodayModel.dateLine
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                elide: Text.ElideRight
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                color: Theme.textMuted
            }
            Text {
                objectName: "greeting"
                width: parent.width
                text: TodayModel.greeting
                wrapMode: Text.Wrap
                font.family: Theme.fontDisplay
                font.pixelSize: 28
                font.weight: Theme.headingWeight
                lineHeightMode: Text.FixedHeight
                lineHeight: Theme.headingLineHeight * font.pixelSize
                color: Theme.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Button {
            id: editPlan
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: TodayModel.hasPlan
            variant: "ghost"
            size: "sm"
            iconName: "calendar-check"
            text: Texts.t("today.editPlan")
            onClicked: Router.navigate("/plan")
        }
    }

    CloseDayCard {
        width: parent.width
        visible: TodayModel.showCloseDay
        closed: TodayModel.dayClosed
        onGo: path => Router.navigate(path)
    }

    Loader {
        id: mainCard
        objectName: "mainCard"
        width: parent.width
        readonly property string kind: TodayModel.card.kind || ""
        sourceComponent: kind === "inProgress" ? inProgress : kind === "nextUp" ? nextUp
                       : kind === "ready" ? ready : null
    }
    Component {
        id: inProgress
        InProgressCard {
            block: TodayModel.card
            disc: TodayModel.disc
            roomy: page.roomy
            onOpenTimer: Router.navigate("/focus")
        }
    }
    Component {
        id: nextUp
        NextUpCard {
            block: TodayModel.card
            onStart: starter => page.startBlock(TodayModel.card.blockId, starter)
        }
    }
    Component {
        id: ready
        ReadyCard {
            content: TodayModel.card
            roomy: page.roomy
            onStartSession: TodayModel.openSessionPrompt()
            onPlanFirst: Router.navigate("/plan?new=1")
        }
    }

    Section {
        width: parent.width
        title: Texts.t("today.tasksTitle")
        hint: TodayModel.tasksHint
        actions: ArrowLink {
            objectName: "allTasks"
            text: TodayModel.tasksLink
            onClicked: Router.navigate("/tasks")
        }
        LazyRows {
            width: parent.width
            spacing: 0.375 * Theme.rem
            estimate: 3.25 * Theme.rem
            visible: TodayModel.tasks.count > 0
            Accessible.role: Accessible.List
            model: TodayModel.tasks
            row: TaskRow {
                required property var model
                width: parent.width
                task: model
                showUrgency: false
                sessionLive: TodayModel.sessionLive
            }
        }
        TaskAddForm {
            width: parent.width
            compact: true
        }
    }

    Section {
        width: parent.width
        visible: TodayModel.hasPlan && TodayModel.blocks.count > 0
        title: Texts.t("today.rotation")
        LazyRows {
            width: parent.width
            spacing: 0.5 * Theme.rem
            estimate: 4 * Theme.rem
            Accessible.role: Accessible.List
            model: TodayModel.blocks
            row: BlockRow {
                required property var model
                width: parent.width
                block: model
                canStart: true
                canSkip: true
                onStartRequested: page.startBlock(model.id, false)
                onSkipRequested: TodayModel.skipBlock(model.id)
            }
        }
    }

    Section {
        width: parent.width
        visible: TodayModel.habits.count > 0
        title: Texts.t("today.habitsToday")
        LazyRows {
            id: habitGrid
            width: parent.width
            columns: page.roomy ? 2 : 1
            spacing: 0.5 * Theme.rem
            estimate: 5.5 * Theme.rem
            model: TodayModel.habits
            row: Rectangle {
                id: habitCard
                required property var model
                width: parent.width
                implicitHeight: habitColumn.implicitHeight + 1.5 * Theme.rem
                radius: Theme.radius
                color: Theme.surface
                border.width: 1
                border.color: Theme.border
                Column {
                    id: habitColumn
                    x: 0.75 * Theme.rem
                    y: 0.75 * Theme.rem
                    width: parent.width - 1.5 * Theme.rem
                    spacing: 0.5 * Theme.rem
                    RowLayout {
                        width: parent.width
                        spacing: 0.5 * Theme.rem
                        Text {
                            text: habitCard.model.icon
                            font.pixelSize: Theme.bodySize
                            Accessible.ignored: true
                        }
                        TitleText {
                            Layout.fillWidth: true
                            text: habitCard.model.name
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            elide: Text.ElideRight
                            font.family: Theme.fontBody
                            font.pixelSize: Theme.bodySize
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        Text {
                            visible: text.length > 0
                            text: habitCard.model.fixedTime
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            font.family: Theme.fontBody
                            font.pixelSize: Theme.extraSmallSize
                            color: Theme.textMuted
                        }
                    }
                    HabitLogControls {
                        habit: habitCard.model
                        compact: true
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        visible: TodayModel.parkedText.length > 0
        implicitHeight: parked.implicitHeight
        ArrowLink {
            id: parked
            objectName: "parkedPill"
            iconName: "square-parking"
            text: TodayModel.parkedText
            leftPadding: 0.75 * Theme.rem
            rightPadding: 0.75 * Theme.rem
            topPadding: 0.375 * Theme.rem
            bottomPadding: 0.375 * Theme.rem
            onClicked: Router.navigate("/parking")
            background: Rectangle {
                radius: height / 2
                color: Theme.surface
                border.width: 1
                border.color: Theme.border
                FocusRing { target: parked }
            }
        }
    }
}
