import QtQuick
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// A session's blocks as one bar, each in its colour and as wide as its share of the planned
// minutes (at least 0.25 rem). `blocks` holds {title, colour, share, toolTip}; `name` is the
// bar's name for assistive technology, which sees it as one image.
Item {
    id: strip
    property var blocks: []
    property string name: ""

    readonly property real gap: 2
    readonly property real free: width - gap * Math.max(0, blocks.length - 1)
    readonly property real endRadius: height / 2

    visible: blocks.length > 0
    implicitHeight: 12
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Row {
        anchors.fill: parent
        spacing: strip.gap
        clip: true
        Repeater {
            model: strip.blocks
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool first: index === 0
                readonly property bool last: index === strip.blocks.length - 1
                width: Math.max(0.25 * Theme.rem, modelData.share * strip.free)
                height: strip.height
                clip: true
                Accessible.ignored: true

                // The bar's outer ends are fully rounded; the inner ones only slightly.
                Rectangle {
                    x: segment.first || !segment.last ? 0 : -strip.endRadius
                    width: parent.width + (segment.first === segment.last ? 0 : strip.endRadius)
                    height: parent.height
                    radius: segment.first || segment.last ? strip.endRadius : 2
                    color: Theme.resolve(segment.modelData.colour)
                }
                HoverHandler { id: hover }
                Basic.ToolTip.text: modelData.toolTip
                Basic.ToolTip.visible: hover.hovered
                Basic.ToolTip.delay: 300
            }
        }
    }
}
