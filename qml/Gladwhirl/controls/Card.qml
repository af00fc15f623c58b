import QtQuick
import QtQuick.Templates as T
import Gladwhirl
import "scrolling.js" as Scrolling

// A surface box with a border, the soft shadow and card corners; padding is the caller's.
// `pops` plays the pop entrance when the card appears: such a card is a step that has just
// opened, so it also scrolls itself into view, whole when it fits.
T.Pane {
    id: card
    property bool pops: false
    readonly property bool keptWhole: pops

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.rem
    Component.onCompleted: {
        if (pops) {
            pop.play()
            Scrolling.reveal(card)
        }
    }

    Pop { id: pop; target: card }

    background: Item {
        SoftShadow { cornerRadius: Theme.radius }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
            border.width: 1
            border.color: Theme.border
        }
    }
}
