import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

// A field shows stored text whole: Qt's default limit of 32,767 characters would cut a longer
// title when it is opened, and pressing Enter would then store the cut text.
Item {
    id: host
    width: 600
    height: 200

    Component { id: inputComponent; Input { width: 300 } }
    Component { id: reflectionComponent; ReflectionForm { width: 500 } }

    TestCase {
        name: "TextLimits"
        when: windowShown

        function repeated(count) {
            return "a".repeat(count)
        }

        function test_an_input_keeps_a_long_stored_text_whole() {
            const field = createTemporaryObject(inputComponent, host, { text: repeated(100000) })
            verify(field)
            compare(field.length, 100000)
            field.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_B)
            compare(field.length, 100001)
        }

        function test_the_reflection_shows_a_longer_stored_line_whole_and_stops_new_typing() {
            const longForm = createTemporaryObject(reflectionComponent, host, { stored: repeated(300) })
            verify(longForm)
            const field = Find.find(longForm, it => it.objectName === "reflectionField")
            compare(field.length, 300)

            const fresh = createTemporaryObject(reflectionComponent, host, { stored: repeated(199) })
            const freshField = Find.find(fresh, it => it.objectName === "reflectionField")
            freshField.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            compare(freshField.length, 200)
        }
    }
}
