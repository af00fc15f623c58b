import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

// Return and Enter press every kind of focusable button as Space does.
Item {
    id: host
    width: 600
    height: 400

    // What surrounds the control: a form that would act on any key the control lets through.
    Item {
        id: form
        property int keys: 0
        anchors.fill: parent
        Keys.onPressed: event => { keys += 1; event.accepted = true }
        Keys.onReleased: event => { keys += 1; event.accepted = true }
    }

    Component { id: buttonComponent; Button { text: "Start" } }
    Component { id: helpComponent; HelpButton {} }
    Component { id: switchComponent; Switch { text: "Sound" } }
    Component { id: tickComponent; TickBox { text: "Done" } }
    Component { id: radioComponent; RadioOption { text: "25 min" } }
    Component { id: navComponent; NavItem { text: "Plan" } }
    Component {
        id: choiceComponent
        ChoiceGroup {
            width: 300
            value: "a"
            model: [{ value: "a", label: "A" }, { value: "b", label: "B" }]
        }
    }
    Component {
        id: fieldAndButton
        Column {
            property alias field: field
            property alias button: button
            property int submitted: 0
            Input { id: field; width: 200; onAccepted: { parent.submitted += 1; button.forceActiveFocus() } }
            Button { id: button; text: "Add" }
        }
    }

    SignalSpy { id: clicks; signalName: "clicked" }

    TestCase {
        name: "EnterKey"
        when: windowShown

        function kinds() {
            return [
                { tag: "push button", component: buttonComponent },
                { tag: "help button", component: helpComponent },
                { tag: "switch", component: switchComponent, toggles: true },
                { tag: "tick box", component: tickComponent },
                { tag: "radio option", component: radioComponent },
                { tag: "navigation item", component: navComponent },
                { tag: "choice option", component: choiceComponent, inner: true },
            ]
        }

        function withKeys(keys) {
            const rows = []
            for (const kind of kinds()) {
                for (const key of keys)
                    rows.push(Object.assign({}, kind, { tag: kind.tag + " " + key.name, key: key.code }))
            }
            return rows
        }

        // The focused control, its clicks counted from here on.
        function focused(data) {
            const made = createTemporaryObject(data.component, form)
            verify(made)
            // The option that holds the tab stop stands for its group.
            const control = data.inner ? Find.find(made, it => it.objectName === "option0") : made
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.activeFocus)
            clicks.clear()
            clicks.target = control
            form.keys = 0
            return control
        }

        function test_enterClicksOnceAndStopsThere_data() {
            return withKeys([{ name: "Return", code: Qt.Key_Return }, { name: "Enter", code: Qt.Key_Enter }])
        }
        function test_enterClicksOnceAndStopsThere(data) {
            const control = focused(data)
            const wasChecked = control.checked
            keyClick(data.key)
            compare(clicks.count, 1)
            compare(control.checked, data.toggles ? !wasChecked : wasChecked)
            compare(form.keys, 0)
        }

        function test_spaceIsUnchanged_data() { return kinds() }
        function test_spaceIsUnchanged(data) {
            const control = focused(data)
            const wasChecked = control.checked
            keyClick(Qt.Key_Space)
            compare(clicks.count, 1)
            compare(control.checked, data.toggles ? !wasChecked : wasChecked)
        }

        function test_disabledIgnoresEnter_data() { return kinds() }
        function test_disabledIgnoresEnter(data) {
            const control = focused(data)
            control.enabled = false
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(clicks.count, 0)
        }

        // A held key repeats as release and press pairs; it clicks once, when let go, and shows
        // pressed while held. Space as well: Qt's own buttons would click on every repeat.
        function test_heldKeyClicksOnce_data() {
            const rows = []
            for (const key of [{ name: "return", code: Qt.Key_Return }, { name: "space", code: Qt.Key_Space }]) {
                for (const kind of kinds())
                    rows.push(Object.assign({}, kind, { tag: key.name + " on " + kind.tag, key: key.code }))
            }
            return rows
        }
        function test_heldKeyClicksOnce(data) {
            const control = focused(data)
            testKeys.send(control, true, data.key, false)
            verify(control.down)
            for (let i = 0; i < 3; ++i) {
                testKeys.send(control, false, data.key, true)
                testKeys.send(control, true, data.key, true)
            }
            compare(clicks.count, 0)
            verify(control.down)
            testKeys.send(control, false, data.key, false)
            compare(clicks.count, 1)
            verify(!control.down)
            compare(form.keys, 0)
        }

        // The field's Enter submits; its release, landing on the button the field handed the focus
        // to, must not press that button as well.
        function test_fieldEnterSubmitsWithoutPressingTheNextButton() {
            const made = createTemporaryObject(fieldAndButton, form)
            made.field.forceActiveFocus()
            clicks.clear()
            clicks.target = made.button
            keyClick(Qt.Key_Return)
            compare(made.submitted, 1)
            verify(made.button.activeFocus)
            compare(clicks.count, 0)
            keyClick(Qt.Key_Return)
            compare(clicks.count, 1)
        }
    }
}
