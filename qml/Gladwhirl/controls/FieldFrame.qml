import QtQuick
import Gladwhirl

// The box of an input or text area: border, surface, and a 2 px teal ring while focused; a 2 px
// coral border while its text is not understood.
Rectangle {
    property bool focused: false
    property bool invalid: false

    radius: Theme.radiusSmall
    color: Theme.surface
    border.width: invalid ? 2 : 1
    border.color: invalid ? Theme.coral : Theme.border

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: parent.radius + 2
        color: "transparent"
        border.width: 2
        border.color: Theme.teal
        visible: parent.focused
    }
}
