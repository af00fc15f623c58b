import QtQuick
import Gladwhirl

// A box that is heard as a link and pressed as the app's buttons are: a click, Space, Return or
// Enter (a held key once, when let go) and a screen reader's "activate". Built on a plain item,
// which keeps its role where a button template would be heard as a push button.
FocusItem {
    id: link
    signal clicked()
    readonly property bool hovered: hover.hovered
    // Space went down on it and is not up yet.
    property bool spaceDown: false

    activeFocusOnTab: enabled
    EnterKey.clicks: true
    Accessible.role: Accessible.Link
    Accessible.focusable: activeFocusOnTab
    Accessible.onPressAction: if (link.enabled) link.clicked()
    onActiveFocusChanged: if (!activeFocus) spaceDown = false

    // A held Space repeats; its repeats never reach here (EnterKey takes them).
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_Space
        if (event.accepted)
            link.spaceDown = true
    }
    Keys.onReleased: event => {
        event.accepted = event.key === Qt.Key_Space && link.spaceDown
        if (!event.accepted)
            return
        link.spaceDown = false
        link.clicked()
    }

    HoverHandler { id: hover; enabled: link.enabled; cursorShape: Qt.PointingHandCursor }
    TapHandler { enabled: link.enabled; onTapped: link.clicked() }
}
