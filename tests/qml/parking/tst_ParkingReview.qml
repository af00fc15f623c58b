import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The review list with nothing open (no store here): the compact form says it is sorted, the
// full one shows nothing. The lists with thoughts are tested on a real store in C++.
Item {
    id: host
    width: 600
    height: 400

    Component { id: reviewComponent; ParkingReview { width: 600 } }

    TestCase {
        name: "ParkingReview"
        when: windowShown

        function test_nothingLeft_data() {
            return [{ tag: "compact", compact: true, sorted: true },
                    { tag: "full", compact: false, sorted: false }]
        }
        function test_nothingLeft(data) {
            const review = createTemporaryObject(reviewComponent, host, { compact: data.compact })
            verify(review)
            compare(review.count, 0)
            const line = Find.find(review, it => it.objectName === "sortedLine")
            compare(line.visible, data.sorted)
            compare(line.text, Texts.t("parking.reviewed") + " ✓")
        }
    }
}
