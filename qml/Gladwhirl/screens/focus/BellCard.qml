import QtQuick
import QtQuick.Layouts
import Gladwhirl

// The bell of a work block: the cap's message and Wrap up, or an offer to keep going for the
// next extension beside Wrap up. Its first button has the focus when it appears.
Card {
    id: card
    property var steps: ({})
    property var timer: ({})
    readonly property bool cap: steps.bellCard === "cap"

    pops: true
    padding: 1.25 * Theme.rem
    Component.onCompleted: first.forceActiveFocus()

    // The alert is the card's content: Qt 6.4 reads the card itself, a pane, as a pane whatever
    // role it is given.
    RowLayout {
        width: card.availableWidth
        Accessible.role: Accessible.AlertMessage
        Accessible.name: card.steps.bellTitle || ""
        spacing: Theme.rem
        Mascot {
            Layout.alignment: Qt.AlignTop
            size: 72
            pose: "checkin"
        }
        Column {
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            StepHeading {
                width: parent.width
                text: card.steps.bellTitle || ""
            }
            MutedText {
                width: parent.width
                text: card.steps.bellBody || ""
            }
            Flow {
                width: parent.width
                spacing: 0.5 * Theme.rem
                topPadding: 0.25 * Theme.rem
                Button {
                    id: first
                    objectName: "bellFirst"
                    variant: "primary"
                    text: card.cap ? Texts.t("focus.wrapUp") : (card.timer.extendButtonText || "")
                    onClicked: card.cap ? FocusModel.openWrap() : FocusModel.extend()
                }
                Button {
                    objectName: "bellWrapUp"
                    visible: !card.cap
                    text: Texts.t("focus.wrapUp")
                    onClicked: FocusModel.openWrap()
                }
            }
        }
    }
}
