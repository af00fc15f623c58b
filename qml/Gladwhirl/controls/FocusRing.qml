import QtQuick
import Gladwhirl

// The keyboard focus outline: 2 px in the focus colour, 2 px outside its parent's box. It shows
// for focus that came from the keyboard only; a click leaves no ring.
Rectangle {
    property Item target: parent
    // Draws the ring whatever the focus; for the component gallery.
    property bool forced: false

    readonly property bool shown: forced || (!!target && !!target.activeFocus
        && [Qt.TabFocusReason, Qt.BacktabFocusReason, Qt.ShortcutFocusReason]
               .includes(target.focusReason))

    anchors.fill: parent
    anchors.margins: -4
    radius: Theme.radiusFocus
    color: "transparent"
    border.width: 2
    border.color: Theme.focus
    visible: shown
}
