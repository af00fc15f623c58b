import QtQuick
import QtTest
import Gladwhirl

// The away check-in: every way out answers, and only "No, pause it" keeps the time out.
Item {
    id: host
    width: 800
    height: 600

    QtObject {
        id: question
        property bool open: false
        property string body: "Looks like you stepped away for about 25 minutes while this block was running. Count that time?"
        property var answers: []
        function resolve(countIt) {
            answers = answers.concat([countIt])
            open = false
        }
    }

    Component { id: dialogComponent; AwayCheckIn { away: question } }

    TestCase {
        name: "AwayCheckIn"
        when: windowShown

        function init() {
            question.answers = []
            question.open = false
        }

        property Item dialog: null
        function button(name) {
            const found = findChild(dialog, name)
            return found && found.visible ? found : null
        }

        function test_everyWayOutAnswers_data() {
            return [{ tag: "Escape", way: "escape", answer: true },
                    { tag: "click outside", way: "outside", answer: true },
                    { tag: "Yes, count it", way: "awayCount", answer: true },
                    { tag: "No, pause it", way: "awayDontCount", answer: false }]
        }
        function test_everyWayOutAnswers(data) {
            dialog = createTemporaryObject(dialogComponent, host)
            question.open = true
            tryVerify(() => button("awayCount") && button("awayCount").activeFocus)
            if (data.way === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.way === "outside")
                mouseClick(host, 5, 5)
            else
                mouseClick(button(data.way))
            compare(question.answers, [data.answer])
            tryVerify(() => !findChild(dialog, "dialogPanel").visible)
        }
    }
}
