import QtQuick
import Gladwhirl

// No block running and none just ended: start the next block, or a session.
Column {
    id: view
    spacing: Theme.rem

    readonly property var nothing: FocusModel.nothing

    Component.onCompleted: start.forceActiveFocus()

    Mascot {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 110
        pose: "idle"
    }
    StepHeading {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: 1.5 * Theme.rem
        text: Texts.t("focus.nothingRunning")
    }
    MutedText {
        objectName: "nothingBody"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: view.nothing.body || ""
    }
    Flow {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, start.implicitWidth + (starter.visible ? starter.implicitWidth + spacing : 0))
        spacing: 0.5 * Theme.rem
        Button {
            id: start
            objectName: "nothingStart"
            size: "lg"
            variant: "primary"
            iconName: "play"
            text: view.nothing.startText || ""
            onClicked: FocusModel.quickStart(false)
        }
        StarterButton {
            id: starter
            objectName: "nothingStarter"
            visible: !!view.nothing.live
            minutes: view.nothing.starterMinutes || 5
            onClicked: FocusModel.quickStart(true)
        }
    }
}
