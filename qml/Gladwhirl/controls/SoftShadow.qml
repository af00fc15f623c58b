import QtQuick
import Gladwhirl

// The soft shadow around its parent's box, blurred once per shape and theme and stretched as a
// nine-patch. The blurred box is made large enough that its straight middle shows the true edge
// profile; along a side shorter than that the box is drawn at the exact length instead.
BorderImage {
    id: shadow
    property real cornerRadius: Theme.radius
    property var layers: Theme.shadowLayers

    // A blur reaches about three standard deviations, σ being half the CSS blur radius.
    readonly property int reach: Math.ceil(Math.max(...layers.map(l => 1.5 * l.blur)))
    readonly property int margin: Math.ceil(Math.max(...layers.map(l => 1.5 * l.blur + Math.abs(l.y))))
    readonly property int corner: Math.round(cornerRadius) + reach
    readonly property int boxWidth: fits(parent.width) ? 2 * corner + 2 : Math.round(parent.width)
    readonly property int boxHeight: fits(parent.height) ? 2 * corner + 2 : Math.round(parent.height)

    function fits(length) {
        return length >= 2 * corner + 2
    }

    x: -margin
    y: -margin
    width: parent.width + 2 * margin
    height: parent.height + 2 * margin
    border.left: fits(parent.width) ? margin + corner : 0
    border.right: border.left
    border.top: fits(parent.height) ? margin + corner : 0
    border.bottom: border.top
    visible: parent.width > 0 && parent.height > 0
    source: visible ? Theme.shadowSource(boxWidth, boxHeight, cornerRadius, margin, layers) : ""
}
