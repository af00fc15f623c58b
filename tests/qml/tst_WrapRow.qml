import QtQuick
import QtTest
import Gladwhirl

// The wrapping row: where rows break, how each row is placed, and that hidden items take no room.
Item {
    id: host
    width: 600
    height: 400

    // Three 100 × 40 boxes and a 24 px one, 10 px apart.
    Component {
        id: rowComponent
        WrapRow {
            spacing: 10
            property alias small: small
            property alias last: last
            Rectangle { width: 100; height: 40 }
            Rectangle { id: small; width: 24; height: 24 }
            Rectangle { width: 100; height: 40 }
            Rectangle { id: last; width: 100; height: 40 }
        }
    }

    TestCase {
        name: "WrapRow"
        when: windowShown

        function make(properties) {
            const row = createTemporaryObject(rowComponent, host, properties)
            verify(row)
            return row
        }

        function test_rowsBreakAndArePlaced_data() {
            // Natural width 100 + 24 + 100 + 100 + 3 × 10 = 354.
            return [
                { tag: "one row, left", width: 400, align: Qt.AlignLeft, xs: [0, 110, 144, 254], ys: [0, 8, 0, 0], height: 40 },
                { tag: "one row, centred", width: 400, align: Qt.AlignHCenter, xs: [23, 133, 167, 277], ys: [0, 8, 0, 0], height: 40 },
                { tag: "two rows, left", width: 300, align: Qt.AlignLeft, xs: [0, 110, 144, 0], ys: [0, 8, 0, 50], height: 90 },
                { tag: "two rows, each centred", width: 300, align: Qt.AlignHCenter, xs: [28, 138, 172, 100], ys: [0, 8, 0, 50], height: 90 }
            ]
        }
        function test_rowsBreakAndArePlaced(data) {
            const row = make({ width: data.width, alignment: data.align })
            compare(row.implicitWidth, 354)
            compare(row.implicitHeight, data.height)
            for (let i = 0; i < 4; ++i) {
                compare(row.children[i].x, data.xs[i], "x of item " + i)
                compare(row.children[i].y, data.ys[i], "y of item " + i)
            }
        }

        function test_hiddenItemsTakeNoRoom() {
            const row = make({ width: 300, alignment: Qt.AlignHCenter })
            row.small.visible = false
            row.last.visible = false
            compare(row.implicitWidth, 210)
            compare(row.implicitHeight, 40)
            compare(row.children[0].x, 45)
            compare(row.children[2].x, 155)
        }

        function test_followsAWidthChange() {
            const row = make({ width: 400, alignment: Qt.AlignHCenter })
            row.width = 300
            compare(row.last.x, 100)
            compare(row.last.y, 50)
            row.width = 400
            compare(row.last.y, 0)
        }
    }
}
