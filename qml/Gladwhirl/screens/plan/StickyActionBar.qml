import QtQuick
import Gladwhirl
import "../../controls/scrolling.js" as Scrolling

// The builder's buttons, kept in view: in the page's flow at its end, but held at the bottom of
// the scrolling area while the end is further down. Across the full width with a top border in
// the narrow layout, a bordered box from 640 px. `layout` is the PageLayout it sits in.
Item {
    id: slot
    required property PageLayout layout
    default property alias buttons: buttonFlow.data

    // The nearest scrolling area that holds the page (the shell's), or none.
    readonly property Item viewport: {
        for (let item = layout.parent; item; item = item.parent) {
            if (item.contentY !== undefined)
                return item
        }
        return null
    }
    // How far the bar rises above its place in the flow to stay in view.
    readonly property real lift: {
        if (!viewport)
            return 0
        // Re-read when the scrolling, the viewport or the content above move.
        const bottom = viewport.contentY + viewport.height + 0 * (slot.y + layout.height)
        const top = slot.mapToItem(viewport.contentItem, 0, 0).y
        return Math.max(0, top + slot.height - bottom)
    }

    implicitHeight: bar.height
    z: 2

    // What the keyboard reaches is brought into view above the bar, not under it.
    readonly property Item region: Scrolling.regionOf(slot)
    Binding {
        target: slot.region
        when: !!slot.region
        property: "cover"
        value: bar
    }

    Rectangle {
        id: bar
        x: slot.layout.roomy ? 0 : -slot.layout.padAcross
        y: -slot.lift
        width: slot.layout.roomy ? slot.width : slot.layout.width
        height: buttonFlow.implicitHeight + 1.5 * Theme.rem
        radius: slot.layout.roomy ? Theme.radius : 0
        color: Qt.rgba(Theme.bg.r, Theme.bg.g, Theme.bg.b, 0.95)
        border.width: slot.layout.roomy ? 1 : 0
        border.color: Theme.border

        Rectangle {
            visible: !slot.layout.roomy
            width: parent.width
            height: 1
            color: Theme.border
        }
        Flow {
            id: buttonFlow
            x: Theme.rem
            y: 0.75 * Theme.rem
            width: parent.width - 2 * Theme.rem
            spacing: 0.5 * Theme.rem
        }
    }
}
