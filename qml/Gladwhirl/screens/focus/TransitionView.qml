import QtQuick
import Gladwhirl

// Between blocks: a kind word, what comes next (or that the session is over), an offer to sort
// parked thoughts, and the way back to Today.
Column {
    id: view
    spacing: 1.5 * Theme.rem

    readonly property var transition: FocusModel.transition
    readonly property real cardWidth: Math.min(width, 28 * Theme.rem)

    Mascot {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 120
        pose: view.transition.pose || "nod"
    }

    StepHeading {
        objectName: "transitionTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: 1.875 * Theme.rem
        text: view.transition.title || ""
    }

    Card {
        id: nextCard
        objectName: "upNextCard"
        visible: !!view.transition.hasNext
        anchors.horizontalCenter: parent.horizontalCenter
        width: view.cardWidth
        padding: 1.25 * Theme.rem
        Column {
            width: nextCard.availableWidth
            spacing: 0.25 * Theme.rem
            MutedText {
                width: parent.width
                small: true
                text: Texts.t("transition.upNext")
            }
            StepHeading {
                objectName: "nextTitle"
                width: parent.width
                size: 1.5 * Theme.rem
                text: (view.transition.nextIcon || "") + " " + (view.transition.nextTitle || "")
            }
            MutedText {
                width: parent.width
                small: true
                font.weight: Font.Normal
                text: view.transition.minutesText || ""
            }
            Item {
                width: 1
                height: 0.5 * Theme.rem
                visible: note.visible
            }
            LeftOffNote {
                id: note
                objectName: "nextNote"
                width: parent.width
                visible: (view.transition.note || "").length > 0
                edgeColour: view.transition.nextColour || ""
                label: Texts.t("focus.nextStepLabel")
                note: view.transition.note || ""
                noteSize: 1.25 * Theme.rem
                padding: Theme.rem
            }
            Item { width: 1; height: 0.75 * Theme.rem }
            Button {
                id: startNext
                objectName: "startNext"
                width: parent.width
                size: "lg"
                variant: "primary"
                iconName: "play"
                text: view.transition.startText || ""
                onClicked: FocusModel.startNext(false)
            }
            Item { width: 1; height: 0.25 * Theme.rem; visible: starter.visible }
            StarterButton {
                id: starter
                objectName: "startNextStarter"
                visible: !!view.transition.isWork
                width: parent.width
                minutes: view.transition.starterMinutes || 5
                onClicked: FocusModel.startNext(true)
            }
        }
    }

    Card {
        id: doneCard
        objectName: "sessionDoneCard"
        visible: !view.transition.hasNext
        anchors.horizontalCenter: parent.horizontalCenter
        width: view.cardWidth
        padding: 1.25 * Theme.rem
        Column {
            width: doneCard.availableWidth
            spacing: 0.75 * Theme.rem
            MutedText {
                width: parent.width
                text: Texts.t("transition.sessionDone")
            }
            Button {
                id: another
                objectName: "startAnother"
                width: parent.width
                size: "lg"
                variant: "primary"
                iconName: "play"
                text: Texts.t("today.startAnother")
                onClicked: FocusModel.startAnotherSession()
            }
        }
    }

    Card {
        id: parkingCard
        objectName: "parkingReviewCard"
        visible: !!view.transition.parkingReview
        anchors.horizontalCenter: parent.horizontalCenter
        width: view.cardWidth
        padding: 1.25 * Theme.rem
        Column {
            width: parkingCard.availableWidth
            spacing: 0.25 * Theme.rem
            StepHeading {
                width: parent.width
                size: 1.125 * Theme.rem
                text: Texts.t("transition.reviewParking")
            }
            MutedText {
                width: parent.width
                small: true
                font.weight: Font.Normal
                text: Texts.t("transition.reviewParkingBody")
            }
            Item { width: 1; height: 0.5 * Theme.rem }
            ParkingReview {
                width: parent.width
                compact: true
                limit: 3
            }
        }
    }

    Button {
        objectName: "backToToday"
        anchors.horizontalCenter: parent.horizontalCenter
        variant: "ghost"
        text: Texts.t("transition.backToToday")
        onClicked: {
            FocusModel.backToToday()
            Router.navigate("/")
        }
    }

    Component.onCompleted: (view.transition.hasNext ? startNext : another).forceActiveFocus()
}
