import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// One option of a radio group that takes one tab stop (the selected option) and moves with the
// arrow keys: the group hears `stepped` and chooses the neighbour. Its look is the caller's.
// The radio template gives assistive technology the radio role; the selection is the group's,
// so the option neither checks itself nor unchecks its siblings.
T.RadioButton {
    id: option
    property bool selected: false
    signal stepped(int step)

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    checkable: false
    autoExclusive: false
    checked: selected
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    activeFocusOnTab: selected
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: option.clicked()

    Keys.onPressed: event => {
        const step = [Qt.Key_Right, Qt.Key_Down].includes(event.key) ? 1
                   : [Qt.Key_Left, Qt.Key_Up].includes(event.key) ? -1 : 0
        if (step === 0)
            return
        event.accepted = true
        option.stepped(step)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
