import QtQuick
import Gladwhirl

// Step 4: ready; the first block is one click away.
Column {
    id: step
    signal startFirst()
    signal lookAround()
    width: parent ? parent.width : 0
    spacing: 1.5 * Theme.rem

    Component.onCompleted: startButton.forceActiveFocus()

    Mascot {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 130
        pose: "celebrate"
    }
    TourHeading {
        title: Texts.t("onboarding.finishTitle")
        body: Texts.t("onboarding.finishBody")
    }
    Column {
        width: parent.width
        spacing: 0.75 * Theme.rem
        Button {
            id: startButton
            objectName: "tourStartFirst"
            width: parent.width
            variant: "primary"
            size: "lg"
            iconName: "play"
            text: Texts.t("onboarding.startFirst")
            onClicked: step.startFirst()
        }
        Button {
            objectName: "tourLookAround"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "ghost"
            text: Texts.t("onboarding.goToToday")
            onClicked: step.lookAround()
        }
    }
}
