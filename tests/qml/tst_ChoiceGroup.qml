import QtQuick
import QtTest
import Gladwhirl

Item {
    id: host
    width: 600
    height: 200

    readonly property var energies: [
        { value: "low", label: "Low", hint: "Short blocks" },
        { value: "medium", label: "Medium" },
        { value: "high", label: "High", hint: "Longer stretches" }
    ]

    Component {
        id: fixture
        Column {
            property alias group: group
            property alias before: before
            property alias after: after
            width: host.width
            Button { id: before; text: "Before" }
            ChoiceGroup { id: group; width: parent.width; name: "Energy"; model: host.energies }
            Button { id: after; text: "After" }
        }
    }
    SignalSpy { id: activatedSpy; signalName: "activated" }

    TestCase {
        name: "ChoiceGroup"
        when: windowShown

        function make(value) {
            const page = createTemporaryObject(fixture, host)
            page.group.value = value
            activatedSpy.clear()
            activatedSpy.target = page.group
            waitForRendering(page)
            return page
        }

        function option(group, index) {
            return findChild(group, "option" + index)
        }

        function test_arrowsMoveChoiceAndFocusWrapping_data() {
            return [
                { tag: "left on the first wraps to the last", from: 0, key: Qt.Key_Left, to: 2 },
                { tag: "up on the first wraps to the last", from: 0, key: Qt.Key_Up, to: 2 },
                { tag: "right on the last wraps to the first", from: 2, key: Qt.Key_Right, to: 0 },
                { tag: "down on the last wraps to the first", from: 2, key: Qt.Key_Down, to: 0 },
                { tag: "right moves on", from: 0, key: Qt.Key_Right, to: 1 },
                { tag: "up moves back", from: 1, key: Qt.Key_Up, to: 0 }
            ]
        }
        function test_arrowsMoveChoiceAndFocusWrapping(data) {
            const page = make(host.energies[data.from].value)
            option(page.group, data.from).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(page.group.value, host.energies[data.to].value)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], host.energies[data.to].value)
            verify(option(page.group, data.to).activeFocus)
            for (let i = 0; i < 3; ++i) {
                compare(option(page.group, i).Accessible.checked, i === data.to)
                compare(option(page.group, i).activeFocusOnTab, i === data.to)
            }
        }

        function test_oneTabStopOnTheSelectedOption() {
            const page = make("high")
            page.before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(option(page.group, 2).activeFocus)
            keyClick(Qt.Key_Tab)
            verify(page.after.activeFocus)
            keyClick(Qt.Key_Backtab)
            verify(option(page.group, 2).activeFocus)
        }

        function test_withNothingSelectedTheFirstOptionIsTheTabStop() {
            const page = make(undefined)
            page.before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(option(page.group, 0).activeFocus)
        }

        function test_clickSelects() {
            const page = make("low")
            mouseClick(option(page.group, 1))
            compare(page.group.value, "medium")
            compare(activatedSpy.count, 1)
        }

        function test_equalColumnsHalfARemApart() {
            const page = make("low")
            const widths = [0, 1, 2].map(i => option(page.group, i).width)
            fuzzyCompare(widths[0], (600 - 2 * 8) / 3, 1e-6)
            compare(widths[1], widths[0])
            compare(option(page.group, 1).x - option(page.group, 0).x, widths[0] + 8)
            // The option without a hint is as tall as the ones with one.
            compare(option(page.group, 1).height, option(page.group, 0).height)
        }

        function test_rolesAndName() {
            const page = make("medium")
            compare(page.group.Accessible.role, Accessible.Grouping)
            compare(page.group.Accessible.name, "Energy")
            compare(option(page.group, 1).Accessible.role, Accessible.RadioButton)
        }
    }
}
