import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// Where the parts of Today's cards stand: the ready card's buttons and the close-the-day row.
Item {
    id: host
    width: 800
    height: 600

    Component {
        id: readyComponent
        ReadyCard {
            content: ({ heading: "Ready when you are.", body: "Pick how long you have.",
                        startLabel: "Start a session" })
        }
    }
    Component { id: closeDayComponent; CloseDayCard { width: 700 } }

    TestCase {
        name: "TodayCards"
        when: windowShown

        function centreX(item) { return item.mapToItem(host, item.width / 2, 0).x }
        function centreY(item) { return item.mapToItem(host, 0, item.height / 2).y }

        // From 640 px the buttons start at the text's left edge beside the mascot; below, each
        // row of buttons is centred under it, side by side while they fit.
        function test_readyCardButtons_data() {
            return [{ tag: "wide", width: 700, roomy: true, sideBySide: true },
                    { tag: "narrow, room for both", width: 560, roomy: false, sideBySide: true },
                    { tag: "narrow, one under the other", width: 380, roomy: false, sideBySide: false }]
        }
        function test_readyCardButtons(data) {
            const card = createTemporaryObject(readyComponent, host, { width: data.width, roomy: data.roomy })
            waitForRendering(card)
            const heading = Find.byText(card, "Ready when you are.")
            const start = findChild(card, "startSession")
            const plan = Find.byText(card, "Plan it first")
            const row = findChild(card, "readyButtons")
            compare(start.mapToItem(host, 0, 0).y === plan.mapToItem(host, 0, 0).y, data.sideBySide)
            if (data.roomy) {
                compare(start.mapToItem(host, 0, 0).x, heading.mapToItem(host, 0, 0).x)
                return
            }
            const middle = centreX(row)
            if (data.sideBySide) {
                const left = start.mapToItem(host, 0, 0).x
                const right = plan.mapToItem(host, plan.width, 0).x
                verify(Math.abs((left + right) / 2 - middle) <= 1)
            } else {
                verify(Math.abs(centreX(start) - middle) <= 1)
                verify(Math.abs(centreX(plan) - middle) <= 1)
            }
        }

        // The icon and the text sit on the buttons' middle line.
        function test_closeDayRowSharesOneMiddleLine() {
            const card = createTemporaryObject(closeDayComponent, host)
            waitForRendering(card)
            const text = Find.byText(card, "Your day in wins is ready")
            const close = Find.byText(card, "Close the day")
            const icon = Find.find(card, it => it.name === "sparkles")
            compare(centreY(text), centreY(close))
            compare(centreY(icon), centreY(close))
        }
    }
}
