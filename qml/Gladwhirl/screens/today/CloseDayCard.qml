import QtQuick
import Gladwhirl

// Near the end of the working day: close it, or see its wins.
Card {
    id: card
    property bool closed: false
    signal go(string path)

    padding: Theme.rem

    // The icon and the text sit on the buttons' middle line.
    WrapRow {
        width: card.availableWidth
        spacing: Theme.rem
        Icon {
            name: card.closed ? "moon" : "sparkles"
            size: 24
            color: card.closed ? Theme.teal : Theme.sun
        }
        Text {
            height: 24
            verticalAlignment: Text.AlignVCenter
            text: Texts.t(card.closed ? "today.dayClosed" : "today.winsReady")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Button {
            visible: !card.closed
            variant: "soft"
            iconName: "moon"
            text: Texts.t("shutdown.open")
            onClicked: card.go("/shutdown")
        }
        Button {
            variant: card.closed ? "soft" : "ghost"
            text: Texts.t("today.seeWins")
            onClicked: card.go("/summary")
        }
    }
}
