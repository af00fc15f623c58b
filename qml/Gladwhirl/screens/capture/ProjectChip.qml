import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A project to file the thought under, drawn as the other capture chips. Only Qt's radio button
// template is heard as a radio button, with its checked state; the chosen one can be clicked
// again to file the thought under no project, so the chips are not exclusive by themselves.
T.RadioButton {
    id: chip

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding
    leftPadding: 0.625 * Theme.rem
    rightPadding: 0.625 * Theme.rem
    topPadding: 0.125 * Theme.rem
    bottomPadding: 0.125 * Theme.rem
    autoExclusive: false
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Accessible.name: text

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: ChipLabel {
        id: label
        text: chip.text
        on: chip.checked
    }
    background: ChipBackground { on: chip.checked }
}
