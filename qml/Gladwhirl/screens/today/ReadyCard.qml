import QtQuick
import QtQuick.Layouts
import Gladwhirl

// Nothing running and no live session: the mascot, what the day looks like, the project picked
// last night, and the ways to begin.
Card {
    id: card
    property var content: ({})
    property bool roomy: true
    signal startSession()
    signal planFirst()

    padding: 2 * Theme.rem

    GridLayout {
        width: card.availableWidth
        columns: card.roomy ? 2 : 1
        columnSpacing: Theme.rem
        rowSpacing: Theme.rem

        Mascot {
            Layout.alignment: card.roomy ? Qt.AlignTop : Qt.AlignHCenter
            size: 110
            pose: "idle"
        }
        Column {
            Layout.fillWidth: true
            spacing: 0.75 * Theme.rem
            readonly property int align: card.roomy ? Text.AlignLeft : Text.AlignHCenter
            CardHeading {
                width: parent.width
                horizontalAlignment: parent.align
                text: card.content.heading || ""
            }
            MutedText {
                width: parent.width
                horizontalAlignment: parent.align
                text: card.content.body || ""
            }
            LeftOffNote {
                width: parent.width
                visible: !!card.content.startWith
                padding: Theme.rem
                noteSize: 1.25 * Theme.rem
                edgeColour: card.content.startWith ? card.content.startWith.colour : ""
                labelIcon: card.content.startWith ? card.content.startWith.icon : ""
                label: card.content.startWith ? card.content.startWith.label : ""
                note: card.content.startWith ? card.content.startWith.note : ""
            }
            // Left-aligned beside the mascot from 640 px, centred under it below that; one
            // under the other when they do not fit side by side.
            WrapRow {
                objectName: "readyButtons"
                width: parent.width
                alignment: card.roomy ? Qt.AlignLeft : Qt.AlignHCenter
                spacing: 0.5 * Theme.rem
                Button {
                    objectName: "startSession"
                    variant: "primary"
                    size: "lg"
                    iconName: "play"
                    text: card.content.startLabel || ""
                    onClicked: card.startSession()
                    Component.onCompleted: forceActiveFocus()
                }
                Button {
                    variant: "secondary"
                    size: "lg"
                    text: Texts.t("today.planSession")
                    onClicked: card.planFirst()
                }
            }
        }
    }
}
