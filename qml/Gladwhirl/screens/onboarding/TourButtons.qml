import QtQuick
import Gladwhirl

// "Back" on the left and the step's forward button on the right.
Item {
    id: bar
    property string forwardText: Texts.t("common.next")
    signal back()
    signal forward()
    width: parent ? parent.width : 0
    implicitHeight: forwardButton.implicitHeight
    Button {
        objectName: "tourBack"
        variant: "ghost"
        text: Texts.t("common.back")
        onClicked: bar.back()
    }
    Button {
        id: forwardButton
        objectName: "tourForward"
        anchors.right: parent.right
        variant: "primary"
        text: bar.forwardText
        onClicked: bar.forward()
    }
}
