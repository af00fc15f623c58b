import QtQuick
import Gladwhirl

// A habit kept: icon and name on teal, with a small "tiny" badge for a tiny result.
Rectangle {
    id: chip
    property string icon: ""
    property string name: ""
    property bool tiny: false

    implicitWidth: row.implicitWidth + 1.5 * Theme.rem
    implicitHeight: row.implicitHeight + 0.5 * Theme.rem
    radius: height / 2
    color: Theme.tealSoft
    Accessible.role: Accessible.StaticText
    Accessible.name: name + (tiny ? ", " + Texts.t("summary.tinyBadge") : "")

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0.375 * Theme.rem
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.icon + " " + chip.name
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            color: Theme.tealStrong
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.tiny
            width: badge.implicitWidth + 0.75 * Theme.rem
            height: badge.implicitHeight + 0.125 * Theme.rem
            radius: height / 2
            color: Theme.surface
            Text {
                id: badge
                anchors.centerIn: parent
                text: Texts.t("summary.tinyBadge")
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                font.weight: Font.DemiBold
                color: Theme.tealStrong
            }
        }
    }
}
