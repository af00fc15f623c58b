import QtQuick
import QtQuick.Layouts
import Gladwhirl

// The running block: its disc (redrawn each second by the model), title and time left, and the
// way back to the timer.
Card {
    id: card
    property var block: ({})
    property var disc: ({})
    property bool roomy: true
    signal openTimer()

    padding: 1.5 * Theme.rem

    GridLayout {
        width: card.availableWidth
        columns: card.roomy ? 3 : 1
        columnSpacing: 1.25 * Theme.rem
        rowSpacing: 1.25 * Theme.rem

        TimerDisc {
            objectName: "todayDisc"
            Layout.alignment: Qt.AlignHCenter
            size: 120
            remaining: card.disc.remaining !== undefined ? card.disc.remaining : 1
            phase: card.disc.phase || "focus"
            color: Theme.resolve(card.block.colour || "")
            label: card.disc.label || ""
            Text {
                text: card.block.icon || ""
                font.pixelSize: 1.5 * Theme.rem
                Accessible.ignored: true
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 0.25 * Theme.rem
            MutedText {
                width: parent.width
                small: true
                horizontalAlignment: card.roomy ? Text.AlignLeft : Text.AlignHCenter
                text: Texts.t("today.inProgress")
            }
            CardHeading {
                width: parent.width
                horizontalAlignment: card.roomy ? Text.AlignLeft : Text.AlignHCenter
                text: card.block.title || ""
            }
            MutedText {
                width: parent.width
                horizontalAlignment: card.roomy ? Text.AlignLeft : Text.AlignHCenter
                text: card.disc.line || ""
            }
        }
        Button {
            id: open
            Layout.alignment: Qt.AlignHCenter
            variant: "primary"
            size: "lg"
            text: Texts.t("today.openTimer")
            onClicked: card.openTimer()
            Component.onCompleted: forceActiveFocus()
        }
    }
}
