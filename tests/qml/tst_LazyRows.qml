import QtQuick
import QtTest
import Gladwhirl

// A long list in the scrolling region makes only the rows near the view, yet the keyboard walks
// every row in order both ways, a row asked for by the screen is made wherever it lies, rows
// follow the model as it changes, and a list outside a region makes every row.
Item {
    id: host
    width: 400
    height: 300

    ListModel { id: letters }

    Component {
        id: regionComponent
        ScrollRegion {
            id: region
            width: 400
            height: 300
            contentWidth: width
            contentHeight: column.height
            property alias list: list
            property alias before: before
            property alias after: after
            // As a screen that lets its model go when it closes.
            property bool clearsOnClose: false
            Component.onDestruction: if (clearsOnClose) letters.clear()
            Column {
                id: column
                width: parent.width
                Button { id: before; text: "Before" }
                LazyRows {
                    id: list
                    width: parent.width
                    columns: 1
                    estimate: 40
                    model: letters
                    row: Button {
                        required property var model
                        objectName: "row" + model.index
                        width: parent.width
                        height: 40
                        text: model.name
                        // A row reading its entry's fields, as the app's rows do.
                        readonly property int length: model.name.length
                    }
                }
                Button { id: after; text: "After" }
            }
        }
    }
    Component {
        id: aloneComponent
        LazyRows {
            width: 400
            model: letters
            row: Text {
                required property var model
                text: model.name
            }
        }
    }

    TestCase {
        name: "LazyRows"
        when: windowShown

        function init() {
            letters.clear()
            for (let i = 0; i < 200; ++i)
                letters.append({ name: "Row " + i })
        }

        function made(list) {
            let count = 0
            for (let i = 0; i < list.count; ++i)
                count += list.madeAt(i) ? 1 : 0
            return count
        }

        function make() {
            const region = createTemporaryObject(regionComponent, host)
            waitForRendering(region)
            tryVerify(() => region.list.madeAt(0) !== null)
            return region
        }

        function test_onlyRowsNearTheViewAreMade() {
            const region = make()
            // A screen of 40-pixel rows is 8; with a screen ahead, a couple of dozen at most.
            verify(made(region.list) < 30, "made " + made(region.list))
            region.contentY = 4000
            tryVerify(() => region.list.madeAt(100) !== null)
            verify(made(region.list) < 80, "made " + made(region.list))
        }

        function test_keyboardWalksEveryRowInOrder_data() {
            return [
                { tag: "tab", key: Qt.Key_Tab, from: "before", first: 0, step: 1, to: "after" },
                { tag: "backtab", key: Qt.Key_Backtab, from: "after", first: 199, step: -1, to: "before" }
            ]
        }
        function test_keyboardWalksEveryRowInOrder(data) {
            const region = make()
            if (data.from === "after") {
                region.contentY = region.contentHeight - region.height
                tryVerify(() => region.list.madeAt(199) !== null)
            }
            region[data.from].forceActiveFocus(Qt.TabFocusReason)
            for (let i = data.first; i >= 0 && i < 200; i += data.step) {
                keyClick(data.key)
                const focused = region.Window.activeFocusItem
                compare(focused ? focused.objectName : "", "row" + i)
            }
            keyClick(data.key)
            compare(region.Window.activeFocusItem, region[data.to])
        }

        function test_askedForRowIsMadeAnywhere() {
            const region = make()
            const row = region.list.rowAt(150)
            compare(row.text, "Row 150")
            compare(region.list.madeAt(150), row)
            compare(region.list.rowAt(200), null)
        }

        function test_rowsFollowTheModel() {
            const region = make()
            letters.setProperty(0, "name", "Renamed")
            compare(region.list.madeAt(0).text, "Renamed")
            letters.remove(0)
            tryCompare(region.list, "count", 199)
            tryVerify(() => region.list.madeAt(0) && region.list.madeAt(0).text === "Row 1")
            letters.insert(0, { name: "New first" })
            tryVerify(() => region.list.madeAt(0) && region.list.madeAt(0).text === "New first")
        }

        // Rows leaving with their model entries read nothing of them on the way out.
        function test_rowsGoQuietly_data() {
            return [
                { tag: "cleared", change: () => letters.clear() },
                { tag: "removed", change: () => letters.remove(0, 50) },
                { tag: "list gone", change: region => region.destroy() },
                { tag: "model let go as the list goes",
                  change: region => { region.clearsOnClose = true; region.destroy() } },
                { tag: "model changed while the list goes",
                  change: region => { region.destroy(); letters.clear() } }
            ]
        }
        function test_rowsGoQuietly(data) {
            failOnWarning(/./)
            const region = make()
            data.change(region)
            wait(0)
            waitForRendering(host)
        }

        function test_withoutRegionEveryRowIsMade() {
            const list = createTemporaryObject(aloneComponent, host)
            tryVerify(() => made(list) === 200)
        }
    }
}
