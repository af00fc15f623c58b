import QtQuick
import Gladwhirl

// Pause or Resume, a short resume, +N min, Wrap up or Back to it, and Skip, centred and
// wrapping. Each names the key that does the same.
Item {
    id: controls
    property var timer: ({})
    property var steps: ({})
    property string resumeForText: ""

    implicitHeight: flow.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: Texts.t("focus.title")

    WrapRow {
        id: flow
        width: controls.width
        spacing: 0.5 * Theme.rem
        alignment: Qt.AlignHCenter

        Button {
            objectName: "pauseButton"
            size: "lg"
            iconName: controls.timer.paused ? "play" : "pause"
            text: Texts.t(controls.timer.paused ? "focus.resume" : "focus.pause")
            Accessible.description: "Space"
            onClicked: FocusModel.togglePause()
        }
        StarterButton {
            objectName: "resumeForButton"
            visible: !!controls.steps.resumeFor
            label: controls.resumeForText
            onClicked: FocusModel.resumeForStarter()
        }
        Button {
            objectName: "extendButton"
            visible: !!controls.steps.extend
            size: "lg"
            iconName: "plus"
            text: controls.timer.extendText || ""
            Accessible.description: "E"
            onClicked: FocusModel.extend()
        }
        Button {
            objectName: "wrapButton"
            size: "lg"
            variant: "primary"
            iconName: "flag"
            text: Texts.t(controls.steps.opensWrapUp ? "focus.wrapUp" : "focus.breakDone")
            Accessible.description: "W"
            onClicked: controls.steps.opensWrapUp ? FocusModel.openWrap() : FocusModel.finish()
        }
        Button {
            objectName: "skipButton"
            size: "lg"
            variant: "ghost"
            iconName: "skip-forward"
            text: Texts.t("focus.skip")
            Accessible.description: "S"
            onClicked: FocusModel.skip()
        }
    }
}
