import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A rounded chip of the capture form that turns something on or off: coral when on, muted when
// off. Chips stay out of the tab order; the form puts the focus back into its field after every
// click.
T.AbstractButton {
    id: chip
    property bool on: false

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding
    leftPadding: 0.625 * Theme.rem
    rightPadding: 0.625 * Theme.rem
    topPadding: 0.125 * Theme.rem
    bottomPadding: 0.125 * Theme.rem
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Accessible.name: text

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: ChipLabel {
        id: label
        text: chip.text
        on: chip.on
    }
    background: ChipBackground { on: chip.on }
}
