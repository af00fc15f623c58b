import QtQuick
import Gladwhirl

// The application's frame once the store is ready: page background and the wordmark area.
// The screens take their places in it as they are built.
Item {
    Rectangle {
        id: wordmarkArea
        width: 15 * Theme.rem
        height: parent.height
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.6)
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.border
        }
        Wordmark {
            size: 26
            x: Theme.rem
            y: Theme.rem
        }
    }
}
