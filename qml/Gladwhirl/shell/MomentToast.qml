import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// The mascot's moment: a toast that pops up in the lower right corner and goes by itself (the
// shell model times it); a click dismisses it at once. A new moment restarts the pose.
AbstractButton {
    id: toast
    visible: Shell.momentVisible
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    leftPadding: 0.75 * Theme.rem
    topPadding: 0.75 * Theme.rem
    bottomPadding: 0.75 * Theme.rem
    rightPadding: 1.25 * Theme.rem
    text: Shell.momentText

    // A polite status region: Qt 6.4 has no live regions; a status role is the nearest.
    Accessible.role: Accessible.StatusBar
    Accessible.name: text
    Accessible.onPressAction: toast.clicked()
    onClicked: Shell.dismissMoment()

    Pop {
        id: pop
        target: toast
    }
    Connections {
        target: Shell
        function onMomentChanged() {
            if (!Shell.momentVisible)
                return
            pop.play()
            if (Shell.momentConfetti)
                confetti.burst()
        }
    }

    contentItem: Row {
        spacing: 0.75 * Theme.rem
        Mascot {
            anchors.verticalCenter: parent.verticalCenter
            size: 56
            pose: Shell.momentPose
            replayKey: Shell.momentKey
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 240)
            text: toast.text
            wrapMode: Text.Wrap
            font.family: Theme.fontDisplay
            font.weight: Font.DemiBold
            font.pixelSize: 17
            color: Theme.text
        }
    }
    background: Item {
        Confetti {
            id: confetti
            objectName: "momentConfetti"
            visible: Shell.momentConfetti
            autoPlay: false
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusDialog
            color: Theme.surface
            border.color: Theme.border
            border.width: 1
            SoftShadow { cornerRadius: Theme.radiusDialog; z: -1 }
        }
    }
}
