import QtQuick
import Gladwhirl

// The running block's name tag: a dot in its colour, its icon and its title.
Rectangle {
    id: pill
    property string colour: ""
    property string icon: ""
    property string title: ""

    implicitWidth: 1.5 * Theme.rem + dot.width + row.spacing + label.implicitWidth
    implicitHeight: row.implicitHeight + 0.5 * Theme.rem
    radius: height / 2
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    Accessible.role: Accessible.StaticText
    Accessible.name: title

    Row {
        id: row
        x: 0.75 * Theme.rem
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0.5 * Theme.rem
        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: Theme.resolve(pill.colour)
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            // Elided when the pill is given less room than its text needs.
            width: Math.min(implicitWidth, pill.width - 1.5 * Theme.rem - dot.width - row.spacing)
            text: pill.icon + " " + pill.title
            elide: Text.ElideRight
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            color: Theme.text
        }
    }
}
