import QtQuick
import Gladwhirl

// Today's session: its blocks as a strip and as rows to move, remove, re-assign or start, and
// the buttons that add to it. Every edit is stored at once.
PageLayout {
    id: page
    implicitHeight: contentHeight

    PageHeader {
        width: parent.width
        title: Texts.t("plan.editTitle")
        subtitle: PlanModel.subtitle
        helpTopic: "plan"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
        Button {
            variant: "soft"
            text: Texts.t("plan.rebuild")
            onClicked: PlanModel.openBuilder()
        }
    }

    BlockStrip {
        width: parent.width
        blocks: PlanModel.strip
        name: PlanModel.stripName
    }

    Column {
        width: parent.width
        visible: PlanModel.blocks.count > 0
        spacing: 0.5 * Theme.rem
        Accessible.role: Accessible.List
        Accessible.name: Texts.t("plan.rotationTitle")
        Repeater {
            model: PlanModel.blocks
            delegate: BlockRow {
                id: blockRow
                required property var model
                width: parent.width
                block: model
                canStart: true
                canMove: true
                canRemove: true
                projectEditor: model.projectWork ? projectPicker : null
                onStartRequested: {
                    if (PlanModel.startBlock(model.id))
                        Router.navigate("/focus")
                }
                onMoveRequested: step => PlanModel.moveBlock(model.id, step)
                onRemoveRequested: PlanModel.removeBlock(model.id)

                Component {
                    id: projectPicker
                    ProjectPicker {
                        inline: true
                        name: Texts.t("blocks.chooseProject")
                        model: blockRow.model.projectOptions
                        startId: blockRow.model.projectId
                        onActivated: index => PlanModel.setBlockProject(blockRow.model.id, valueAt(index))
                    }
                }
            }
        }
    }

    AddButtons {
        width: parent.width
        habits: PlanModel.habitOptions
        onAddWork: PlanModel.addWork()
        onAddQuickTasks: PlanModel.addQuickTasks()
        onAddHabit: habitId => PlanModel.addHabit(habitId)
        onAddBreak: PlanModel.addBreak()
    }
}
