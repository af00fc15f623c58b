import QtQuick
import Gladwhirl

// The capture window and the mini timer of a host that has no windows besides the main one (the
// browser page): the capture form over the dimmed shell, the timer floating in a corner. The
// host opens and closes them; the desktop never does. Each opening builds the form afresh, with
// the keyboard in its field.
Item {
    id: pageWindows
    anchors.fill: parent
    z: 20

    // Where the keyboard was before the capture form took it: it goes back there, as it does
    // when the desktop's capture window closes. It is noted before the form is built, since
    // building the form moves the keyboard into its field; the reason comes back too, so a
    // control reached by Tab shows its focus ring again.
    property Item focusBeforeCapture: null
    property int focusReasonBeforeCapture: Qt.OtherFocusReason

    function followCapture() {
        if (PageWindows.captureOpen === capture.active)
            return
        if (PageWindows.captureOpen) {
            focusBeforeCapture = Window.activeFocusItem
            const reason = focusBeforeCapture ? focusBeforeCapture.focusReason : undefined
            focusReasonBeforeCapture = reason === undefined ? Qt.OtherFocusReason : reason
            capture.active = true
            return
        }
        capture.active = false
        if (focusBeforeCapture)
            focusBeforeCapture.forceActiveFocus(focusReasonBeforeCapture)
        focusBeforeCapture = null
    }

    // The shell makes these windows when the page first opens one: that opening is followed here.
    Component.onCompleted: followCapture()
    Connections {
        target: PageWindows
        function onChanged() { pageWindows.followCapture() }
    }

    Loader {
        id: capture
        anchors.fill: parent
        active: false
        sourceComponent: Rectangle {
            objectName: "pageCapture"
            color: Theme.backdrop

            // A click beside the form leaves it, as leaving the desktop's capture window does.
            MouseArea {
                anchors.fill: parent
                onClicked: Capture.done()
            }

            Rectangle {
                width: Math.min(35 * Theme.rem, pageWindows.width - 2 * Theme.rem)
                height: form.implicitHeight + Theme.rem
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.min(8 * Theme.rem, pageWindows.height / 5)
                radius: Theme.radiusSmall
                color: Theme.bg
                border.color: Theme.border

                MouseArea { anchors.fill: parent }

                CaptureForm {
                    id: form
                    x: 0.5 * Theme.rem
                    y: 0.5 * Theme.rem
                    width: parent.width - 2 * x
                    projects: Capture.projects
                    resetKey: Capture.resetKey
                    errorText: Capture.errorText
                    save: (text, projectId, asTask) => Capture.save(text, projectId, asTask)
                    onDone: Capture.done()
                }
            }
        }
    }

    Loader {
        active: PageWindows.miniOpen
        width: 15 * Theme.rem
        height: 8.25 * Theme.rem
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.rem
        sourceComponent: Rectangle {
            objectName: "pageMini"
            radius: Theme.radiusSmall
            color: Theme.surface
            border.color: Theme.border

            MiniTimerPanel { anchors.fill: parent }
        }
    }
}
