import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A square check box in the teal accent; `text` is its spoken name. Qt 6.4 reads a button as a
// check box only while it is checkable; the caller decides what a click does, so a click never
// changes the state by itself.
T.CheckBox {
    id: box
    property real side: 20

    implicitWidth: side
    implicitHeight: side
    checkable: true
    nextCheckState: () => checkState
    indicator: null
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    hoverEnabled: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    // A screen reader's "activate" or "toggle" does what a click does.
    Accessible.onPressAction: box.clicked()
    Accessible.onToggleAction: box.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {}
    background: Rectangle {
        radius: 0.25 * Theme.rem
        color: box.checked ? Theme.teal : (box.hovered ? Theme.tealSoft : "transparent")
        border.width: 2
        border.color: Theme.teal
        Icon {
            anchors.centerIn: parent
            visible: box.checked
            name: "check"
            size: box.side - 4
            color: Theme.surface
        }
        FocusRing { target: box }
    }
}
