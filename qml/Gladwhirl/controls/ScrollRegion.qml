import QtQuick
import Gladwhirl

// A scrolling area that keeps the keyboard in sight: whatever takes the focus inside it is
// scrolled into view with room for its focus ring, clear of a bar held over the bottom edge
// (`cover`), and a step card (`keptWhole`) comes into view whole when it fits. Screens reach it
// through scrolling.js.
Flickable {
    id: region
    readonly property bool keepsFocusInView: true
    // Held over the bottom edge while the page scrolls beneath it; what it covers is not shown.
    property Item cover: null
    // Enough for the focus ring and a little of what surrounds the control.
    readonly property real margin: 0.75 * Theme.rem

    // What still waits to be brought to the top, or into view with as little scrolling as
    // will do. Both empty themselves when their item goes.
    property Item topTarget: null
    property Item nearTarget: null
    property Item cursorTarget: null
    property int settleFrames: 0

    function toTop() { contentY = 0 }

    function reveal(item, atTop) {
        if (!item)
            return
        if (atTop)
            topTarget = item
        else
            nearTarget = item
        follow()
    }

    function follow() {
        settleFrames = 0
        Qt.callLater(settle)
        if (Window.window)
            Window.window.update()
    }

    // The focus moved by keyboard or by code; a click already shows where it lands, and focus
    // that only comes back (the window in front again, a file dialog closed) leaves the page
    // where the user left it.
    property Item lastFocus: null
    Connections {
        target: region.Window.window
        function onActiveFocusItemChanged() {
            const item = region.Window.activeFocusItem
            if (!item)
                return
            const back = item === region.lastFocus
            region.lastFocus = item
            if (back || !region.holds(item) || item.focusReason === Qt.MouseFocusReason
                    || item.focusReason === Qt.ActiveWindowFocusReason)
                return
            region.reveal(item, false)
        }
    }

    // Typing moves the cursor down a growing field: the line being written stays in sight.
    Connections {
        target: region.Window.activeFocusItem
        ignoreUnknownSignals: true
        function onCursorRectangleChanged() {
            const item = region.Window.activeFocusItem
            if (item && item.cursorVisible && region.holds(item)) {
                region.cursorTarget = item
                region.follow()
            }
        }
    }

    // New content settles its size over a frame or two (wrapped text, rows made by a model),
    // so a target is followed until a frame leaves it where it is.
    Connections {
        target: region.Window.window
        enabled: !!region.topTarget || !!region.nearTarget || !!region.cursorTarget
        function onFrameSwapped() {
            if (!region.settle() || ++region.settleFrames > 10) {
                region.topTarget = null
                region.nearTarget = null
                region.cursorTarget = null
            }
        }
    }

    // True when the view moved.
    function settle() {
        let moved = false
        if (topTarget && topTarget.visible)
            moved = moveTo(boxOf(topTarget).top)
        // The focus has the last word: it must stay in sight even under a topic brought up.
        if (nearTarget && nearTarget.visible)
            moved = moveTo(nearY(nearTarget)) || moved
        if (cursorTarget && cursorTarget.visible)
            moved = moveTo(nearestY(cursorBox(cursorTarget))) || moved
        return moved
    }

    function moveTo(y) {
        const target = Math.max(0, Math.min(y, contentHeight - height))
        if (Math.abs(contentY - target) < 0.5)
            return false
        contentY = target
        return true
    }

    function holds(item) {
        for (let it = item; it; it = it.parent) {
            if (it === contentItem)
                return true
        }
        return false
    }

    // The item's box in the content, its own entrance scale left out. Layouts above it that
    // have not placed their children yet do so first.
    function boxOf(item) {
        for (let it = item; it && it !== contentItem; it = it.parent)
            it.ensurePolished()
        const at = item.parent.mapToItem(contentItem, item.x, item.y)
        return { top: at.y, bottom: at.y + item.height }
    }

    function cursorBox(field) {
        const box = boxOf(field)
        const cursor = field.cursorRectangle
        const at = field.mapToItem(contentItem, cursor.x, cursor.y)
        return { top: at.y, bottom: Math.min(at.y + cursor.height, box.bottom) }
    }

    function stepOf(item) {
        for (let it = item.parent; it && it !== contentItem; it = it.parent) {
            if (it.keptWhole === true)
                return it
        }
        return null
    }

    function within(item, outer) {
        for (let it = item; it; it = it.parent) {
            if (it === outer)
                return true
        }
        return false
    }

    // The smallest move that shows the item (its whole step when that fits) above the cover;
    // when it is taller than the view, its top wins.
    function nearY(item) {
        if (cover && within(item, cover))
            return contentY
        const shown = height - (cover ? cover.height : 0)
        const step = stepOf(item)
        const stepBox = step ? boxOf(step) : null
        const box = stepBox && stepBox.bottom - stepBox.top + 2 * margin <= shown ? stepBox
                                                                                 : boxOf(item)
        return nearestY(box, shown)
    }

    // The smallest move that shows the box in the top `shown` pixels of the view.
    function nearestY(box, shown) {
        const room = shown === undefined ? height - (cover ? cover.height : 0) : shown
        let y = contentY
        if (box.bottom + margin > y + room)
            y = box.bottom + margin - room
        if (box.top - margin < y)
            y = box.top - margin
        return y
    }
}
