import QtQuick
import Gladwhirl

// A square icon button of the mini timer: 1.75 rem with a 14 px icon.
Button {
    size: "icon"
    implicitHeight: 1.75 * Theme.rem
    implicitWidth: implicitHeight
    iconSize: 14
    toolTip: text
}
