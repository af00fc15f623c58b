import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A surface box with a border, the soft shadow and card corners; padding is the caller's.
// `pops` plays the pop entrance when the card appears.
T.Pane {
    id: card
    property bool pops: false

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.rem
    Component.onCompleted: if (pops) pop.play()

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
