import QtQuick
import Gladwhirl

// The live session's next block: a bar in its colour, what it is, where its project was left
// off (or the habit's sentence), and Start, in full or for the starter minutes.
Card {
    id: card
    property var block: ({})
    signal start(bool starter)

    padding: 0
    Accessible.role: Accessible.Grouping
    Accessible.name: (card.block.line || "") + " · " + (card.block.title || "")

    Column {
        width: card.availableWidth
        // The 6 px bar follows the card's rounded top corners.
        Item {
            width: parent.width
            height: 6
            clip: true
            Rectangle {
                width: parent.width
                height: 2 * Theme.radius
                radius: Theme.radius
                color: Theme.resolve(card.block.colour || "")
            }
        }
        Column {
            x: 1.5 * Theme.rem
            width: parent.width - 3 * Theme.rem
            topPadding: 1.5 * Theme.rem
            bottomPadding: 1.5 * Theme.rem
            spacing: Theme.rem

            MutedText {
                width: parent.width
                small: true
                text: card.block.line || ""
            }
            CardHeading {
                width: parent.width
                size: 1.875 * Theme.rem
                text: (card.block.icon || "") + " " + (card.block.title || "")
            }
            LeftOffNote {
                width: parent.width
                visible: !!card.block.isWork
                edgeColour: card.block.colour || ""
                label: Texts.t("today.nextStep")
                note: card.block.note || ""
            }
            MutedText {
                width: parent.width
                visible: !!card.block.habitSentence
                text: card.block.habitSentence || ""
            }
            Flow {
                width: parent.width
                spacing: 0.5 * Theme.rem
                Button {
                    objectName: "startNext"
                    variant: "primary"
                    size: "lg"
                    iconName: "play"
                    text: Texts.t("today.startNext")
                    onClicked: card.start(false)
                    Component.onCompleted: forceActiveFocus()
                }
                StarterButton {
                    visible: !!card.block.isWork
                    minutes: card.block.starterMinutes || 5
                    onClicked: card.start(true)
                }
            }
        }
    }
}
