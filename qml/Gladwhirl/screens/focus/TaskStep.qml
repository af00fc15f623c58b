import QtQuick
import Gladwhirl

// The end of a task or quick-tasks block: "Done with …?" while the task is open, otherwise
// "Wrap up this block?". Its first button has the focus when it appears.
Card {
    id: card
    property var block: ({})
    property var steps: ({})
    readonly property bool ask: !!steps.taskDoneAsk

    pops: true
    padding: 1.25 * Theme.rem
    Component.onCompleted: first.forceActiveFocus()

    Flow {
        width: card.availableWidth
        spacing: 0.75 * Theme.rem
        StepHeading {
            width: card.ask ? parent.width : Math.min(implicitWidth, parent.width)
            height: card.ask ? implicitHeight : first.height
            verticalAlignment: Text.AlignVCenter
            text: card.ask ? (card.block.taskPrompt || "") : Texts.t("focus.quickTasksWrap")
        }
        Button {
            id: first
            objectName: "taskStepFirst"
            variant: card.ask ? "teal" : "primary"
            text: Texts.t(card.ask ? "focus.taskDoneYes" : "focus.wrapUp")
            onClicked: card.ask ? FocusModel.taskDoneAndFinish() : FocusModel.finish()
        }
        Button {
            objectName: "taskNotYet"
            visible: card.ask
            text: Texts.t("focus.taskDoneNotYet")
            onClicked: FocusModel.finish()
        }
        Button {
            objectName: "stepKeepGoing"
            visible: !!card.steps.stepKeepGoing
            variant: "ghost"
            text: Texts.t("focus.keepGoing")
            onClicked: FocusModel.closeWrap()
        }
    }
}
