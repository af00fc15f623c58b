import QtQuick
import QtTest
import Gladwhirl

// A sidebar entry whose label and key cap do not fit on one line: the key cap stays at the
// row's end, centred on the row, and the label wraps beside it with none of its words lost.
Item {
    id: host
    width: 400
    height: 300

    Component {
        id: entryComponent
        NavItem { small: true; iconName: "message-plus" }
    }

    TestCase {
        name: "NavItem"
        when: windowShown

        function test_keyCapStaysAtTheEnd_data() {
            return [
                { tag: "fits", width: 320, lines: 1 },
                { tag: "the sidebar's width", width: 183, lines: 3 }
            ]
        }
        function test_keyCapStaysAtTheEnd(data) {
            const entry = createTemporaryObject(entryComponent, host, {
                width: data.width, text: "Capture a thought", keyCap: "Ctrl+Shift+Space" })
            waitForRendering(entry)
            const content = entry.contentItem
            const [, label, trailing] = Array.from(content.children)
            compare(trailing.x + trailing.width, content.width)
            fuzzyCompare(trailing.y + trailing.height / 2, content.height / 2, 1)
            verify(label.x + label.width <= trailing.x, "the label stays beside the key cap")
            compare(label.lineCount, data.lines)
            verify(!label.truncated)
        }
    }
}
