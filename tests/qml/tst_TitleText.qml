import QtQuick
import QtTest
import Gladwhirl

// A title of letters carrying tall stacks of combining marks draws only inside its own box, so
// the rows above and below stay clean; an ordinary title draws exactly as plain text would.
Item {
    id: host
    width: 400
    height: 300

    // Forty marks above and forty below each letter.
    readonly property string stacked: {
        const above = "\u0301\u0308\u030A\u0342".repeat(10)
        const below = "\u0323\u0324\u0325\u0331".repeat(10)
        return Array.from("Zalgo", c => c + above + below).join("")
    }

    Rectangle { anchors.fill: parent; color: "white" }
    Component {
        id: titleComponent
        TitleText { y: 120; width: 300; color: "black"; font.family: Theme.fontBody; font.pixelSize: 20 }
    }
    Component {
        id: displayComponent
        TitleText { y: 120; width: 300; color: "black"; font.family: Theme.fontDisplay; font.pixelSize: 18; font.weight: Font.DemiBold }
    }
    Component {
        id: plainComponent
        Text { y: 120; width: 300; color: "black"; font.family: Theme.fontBody; font.pixelSize: 20 }
    }

    TestCase {
        name: "TitleText"
        when: windowShown

        // Whether any pixel of `image` outside rows [top, bottom) is not white.
        function inkOutside(image, top, bottom) {
            for (let y = 0; y < image.height; y += 1) {
                if (y >= top && y < bottom)
                    continue
                for (let x = 0; x < image.width; x += 1) {
                    if (image.pixel(x, y) !== Qt.rgba(1, 1, 1, 1))
                        return true
                }
            }
            return false
        }

        function test_marksStayInsideTheBox_data() {
            return [
                { tag: "title", component: titleComponent },
                { tag: "display face", component: displayComponent }
            ]
        }
        function test_marksStayInsideTheBox(data) {
            const unbounded = createTemporaryObject(plainComponent, host, { text: host.stacked })
            waitForRendering(unbounded)
            verify(inkOutside(grabImage(host), unbounded.y, unbounded.y + unbounded.height),
                   "the marks reach past an unbounded box")
            unbounded.destroy()
            const title = createTemporaryObject(data.component, host, { text: host.stacked })
            waitForRendering(title)
            verify(!inkOutside(grabImage(host), title.y, title.y + title.height))
        }

        // Capitals with accents and letters with descenders keep every pixel.
        function test_anOrdinaryTitleIsNotCut_data() {
            return [
                { tag: "title", component: titleComponent },
                { tag: "display face", component: displayComponent }
            ]
        }
        function test_anOrdinaryTitleIsNotCut(data) {
            const text = "Ångström jog, Éclair quay ÇÑ"
            const title = createTemporaryObject(data.component, host, { text: text })
            waitForRendering(title)
            const bounded = grabImage(host)
            title.clip = false
            waitForRendering(title)
            verify(grabImage(host).equals(bounded))
        }
    }
}
