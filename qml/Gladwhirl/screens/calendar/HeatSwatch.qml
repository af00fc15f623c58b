import QtQuick
import Gladwhirl

// A rounded box filled with coral by focus heat: none at level 0, then 18, 38, 62 and 88 %.
Rectangle {
    property int level: 0
    readonly property var strengths: [0, 0.18, 0.38, 0.62, 0.88]

    color: level > 0 ? Qt.rgba(Theme.coral.r, Theme.coral.g, Theme.coral.b,
                               strengths[Math.min(level, 4)]) : "transparent"
    border.width: 1
    border.color: Theme.border
}
