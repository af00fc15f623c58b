import QtQuick
import QtTest
import Gladwhirl

// The scrolling region keeps the keyboard in sight: a control that takes the focus below the
// fold is scrolled into view with room for its ring and clear of the bar held over the bottom,
// a step card that opens comes into view whole, a click moves nothing, and a new face starts
// at the top.
Item {
    id: host
    width: 400
    height: 300

    Component {
        id: regionComponent
        ScrollRegion {
            id: region
            width: 400
            height: 300
            contentWidth: width
            contentHeight: column.height
            property alias column: column
            property alias bar: bar
            property bool covered: false
            cover: covered ? bar : null
            Column {
                id: column
                width: parent.width
                Repeater {
                    model: 12
                    Button {
                        required property int index
                        objectName: "button" + index
                        height: 100
                        text: "Button " + index
                    }
                }
            }
            // Stands in for the plan's action bar: held over the bottom edge.
            Rectangle {
                id: bar
                parent: region
                visible: region.covered
                y: region.height - height
                width: region.width
                height: 60
            }
        }
    }
    Component {
        id: stepComponent
        Card {
            pops: true
            width: 300
            property real tall: 180
            implicitHeight: tall
        }
    }
    Component { id: controlComponent; Button { text: "Inside" } }
    Component { id: fieldComponent; Textarea { width: 300 } }

    TestCase {
        name: "ScrollRegion"
        when: windowShown

        function make(extra) {
            const region = createTemporaryObject(regionComponent, host, extra || {})
            waitForRendering(region)
            return region
        }
        function button(region, index) {
            return region.column.children[index]
        }
        // The item's top and bottom in the region's own frame, a card's entrance scale aside.
        function span(region, item) {
            const top = item.parent.mapToItem(region, item.x, item.y).y
            return { top: top, bottom: top + item.height }
        }

        function test_focusBelowTheFoldIsBroughtIntoView_data() {
            return [{ tag: "tab", reason: Qt.TabFocusReason, covered: false },
                    { tag: "back-tab", reason: Qt.BacktabFocusReason, covered: false },
                    { tag: "by code", reason: Qt.OtherFocusReason, covered: false },
                    { tag: "under the bar", reason: Qt.TabFocusReason, covered: true }]
        }
        function test_focusBelowTheFoldIsBroughtIntoView(data) {
            const region = make({ covered: data.covered })
            const target = button(region, 6)
            target.forceActiveFocus(data.reason)
            const shownBottom = region.height - (data.covered ? region.bar.height : 0)
            tryVerify(() => span(region, target).bottom + region.margin <= shownBottom + 0.5, 5000,
                      "bottom at " + span(region, target).bottom)
            verify(span(region, target).top >= region.margin - 0.5)
            // As little as will do: the control sits at the bottom of what shows.
            compare(Math.round(span(region, target).bottom + region.margin), shownBottom)
        }

        function test_focusAboveTheViewScrollsUp() {
            const region = make()
            region.contentY = 600
            const target = button(region, 2)
            target.forceActiveFocus(Qt.BacktabFocusReason)
            tryCompare(region, "contentY", 200 - region.margin)
        }

        function test_aControlInTheBarNeedsNoScroll() {
            const region = make({ covered: true })
            const inBar = createTemporaryObject(controlComponent, region.bar)
            inBar.forceActiveFocus(Qt.TabFocusReason)
            wait(50)
            compare(region.contentY, 0)
        }

        function test_aClickMovesNothing() {
            const region = make()
            const target = button(region, 2)
            verify(span(region, target).bottom + region.margin > region.height)
            mouseClick(target, 10, 10)
            verify(target.activeFocus)
            wait(50)
            compare(region.contentY, 0)
        }

        function test_aStepThatOpensBelowTheFoldComesIntoViewWhole_data() {
            return [{ tag: "fits", tall: 180, whole: true }, { tag: "taller than the view", tall: 400, whole: false }]
        }
        function test_aStepThatOpensBelowTheFoldComesIntoViewWhole(data) {
            const region = make()
            const step = createTemporaryObject(stepComponent, region.column, { tall: data.tall })
            tryVerify(() => region.contentY > 0)
            const box = () => span(region, step)
            if (data.whole) {
                tryVerify(() => box().bottom <= region.height + 0.5 && box().top >= 0, 5000,
                          "step at " + box().top + ".." + box().bottom)
            } else {
                // Its top comes first; the rest is scrolled to by the user.
                tryVerify(() => Math.abs(box().top - region.margin) < 0.5, 5000, "top at " + box().top)
            }
        }

        function test_focusInAStepBringsTheWholeStep_data() {
            return [{ tag: "step", pops: true, whole: true }, { tag: "plain card", pops: false, whole: false }]
        }
        function test_focusInAStepBringsTheWholeStep(data) {
            const region = make()
            const card = createTemporaryObject(stepComponent, region.column, { pops: data.pops, tall: 200 })
            const inside = createTemporaryObject(controlComponent, card.contentItem)
            waitForRendering(region)
            region.toTop()
            inside.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => span(region, inside).bottom + region.margin <= region.height + 0.5)
            wait(50)
            // The card is the last thing on the page, so its end is the end of the content.
            compare(span(region, card).bottom <= region.height + 0.5, data.whole)
        }

        function test_theLineBeingTypedStaysInSight() {
            const region = make()
            const field = createTemporaryObject(fieldComponent, region.column)
            field.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => span(region, field).top >= 0 && span(region, field).top < region.height)
            for (let line = 0; line < 20; ++line) {
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_Return)
            }
            keyClick(Qt.Key_B)
            verify(field.height > region.height, "the field outgrew the view")
            const cursorTop = () => field.mapToItem(region, 0, field.cursorRectangle.y).y
            tryVerify(() => cursorTop() >= 0 && cursorTop() + field.cursorRectangle.height <= region.height,
                      5000, "cursor at " + cursorTop())
        }

        function test_revealAtTopAndBackToTop() {
            const region = make()
            const target = button(region, 5)
            region.reveal(target, true)
            tryCompare(region, "contentY", 500)
            region.toTop()
            compare(region.contentY, 0)
            // Never past the end of the content.
            region.reveal(button(region, 11), true)
            tryCompare(region, "contentY", region.contentHeight - region.height)
        }
    }
}
