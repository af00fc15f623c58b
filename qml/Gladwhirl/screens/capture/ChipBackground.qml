import QtQuick
import Gladwhirl

// A capture chip's rounded outline: coral when on, a plain border when off.
Rectangle {
    property bool on: false

    radius: height / 2
    color: on ? Theme.coralSoft : "transparent"
    border.width: 1
    border.color: on ? Theme.coral : Theme.border
    Behavior on color { ColorAnimation { duration: Theme.colourDuration * Theme.motionScale } }
}
