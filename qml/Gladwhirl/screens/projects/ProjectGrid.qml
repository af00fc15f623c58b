import QtQuick
import Gladwhirl

// Project cards in one column, two from a window 640 px wide.
Grid {
    id: grid
    property alias model: cards.model

    readonly property bool wide: (Window.width > 0 ? Window.width : width) >= 640
    columns: wide ? 2 : 1
    spacing: 0.75 * Theme.rem
    readonly property real cardWidth: (width - (columns - 1) * spacing) / columns

    Repeater {
        id: cards
        ProjectCard {
            required property var model
            width: grid.cardWidth
            project: model
        }
    }
}
