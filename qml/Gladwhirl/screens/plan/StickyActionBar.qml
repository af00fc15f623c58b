import QtQuick
import Gladwhirl
import "../../controls/scrolling.js" as Scrolling

// The builder's buttons, kept in view: in the page's flow at its end, but held at the bottom of
// the scrolling area while the end is further down. Across the full width with a top border in
// the narrow layout, a bordered box from 640 px. `layout` is the PageLayout it sits in, as one of
// its children.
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

    // What the keyboard reaches is brought into view above the bar, not under it.
    readonly property Item region: Scrolling.regionOf(slot)
    Binding {
        target: slot.region
        when: !!slot.region
        property: "cover"
        value: bar
    }

    // The bar stands beside the page's column rather than in it, so the column can be drawn
    // under it without the bar itself.
    Rectangle {
        id: bar
        objectName: "actionBar"
        parent: slot.layout.contentItem
        x: slot.layout.roomy ? slot.layout.body.x + slot.x : 0
        y: slot.layout.body.y + slot.y - slot.lift
        z: 2
        width: slot.layout.roomy ? slot.width : slot.layout.width
        height: buttonFlow.implicitHeight + 1.5 * Theme.rem
        radius: slot.layout.roomy ? Theme.radius : 0
        color: Qt.rgba(Theme.bg.r, Theme.bg.g, Theme.bg.b, 0.95)
        border.width: slot.layout.roomy ? 1 : 0
        border.color: Theme.border

        // The blur behind the bar: what lies under it drawn at a quarter of its size and
        // stretched back smoothly. Qt 6.4 has no blur effect without shaders of our own, and a
        // downscaled copy is the cheapest that reads as one. Only while the bar floats over the
        // page: at its place in the flow nothing lies under it, and nothing is drawn twice.
        // Kept inside the rounded corners of the boxed form, on the page's own colour so that
        // the sharp page does not show through the blurred copy's clear parts.
        Rectangle {
            anchors.fill: blur
            z: -2
            visible: blur.visible
            color: Theme.bg
        }
        ShaderEffectSource {
            id: blur
            objectName: "actionBarBlur"
            readonly property real inset: bar.radius * (1 - Math.SQRT1_2)
            x: inset
            y: inset
            z: -1
            width: bar.width - 2 * inset
            height: bar.height - 2 * inset
            // Not with the software renderer: Qt 6.4's software layer crashes drawing a page
            // into a smaller texture (in QPainter::drawPixmap, on the first floating frame).
            visible: slot.lift > 0 && GraphicsInfo.api !== GraphicsInfo.Software
            live: visible
            sourceItem: visible ? slot.layout.body : null
            sourceRect: Qt.rect(bar.x + x - slot.layout.body.x, bar.y + y - slot.layout.body.y,
                                width, height)
            textureSize.width: Math.max(1, Math.round(width / 4))
            textureSize.height: Math.max(1, Math.round(height / 4))
            smooth: true
        }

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
