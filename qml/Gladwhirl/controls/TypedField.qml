import QtQuick
import Gladwhirl

// A time (HH:MM) or date (YYYY-MM-DD) typed as text. A text that is not understood is never
// taken silently: once the user leaves the field or presses Enter, the field is marked and the
// line under it shows what was typed and the form it needs, until the text reads.
Column {
    id: typed
    property alias form: reading.form
    property alias input: field
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    // The stored form of the text ("07:05" for "7:05"); empty for blanks or an unclear text.
    readonly property alias value: reading.value
    readonly property alias unclear: reading.unclear
    // Empty or understood: what may be saved.
    readonly property bool complete: !reading.unclear
    property bool told: false
    // The line under the field may need more room than the field itself.
    property real noteWidth: width
    signal edited()
    signal accepted()

    // Marks an unclear text now, for a form that was asked to save it.
    function tell() {
        told = reading.unclear
    }
    function clear() {
        field.clear()
        told = false
    }

    spacing: 0.25 * Theme.rem
    Accessible.ignored: true

    TypedFieldReading {
        id: reading
        text: field.text
    }

    Input {
        id: field
        width: parent.width
        // Named by whoever places the field, on the field itself.
        Accessible.name: typed.Accessible.name
        invalid: typed.told && reading.unclear
        Accessible.description: field.invalid ? reading.problem : ""
        inputMethodHints: typed.form === "date" ? Qt.ImhDate : Qt.ImhTime
        onTextEdited: {
            if (!reading.unclear)
                typed.told = false
            typed.edited()
        }
        onEditingFinished: typed.told = reading.unclear
        onAccepted: typed.accepted()
    }
    FieldNote {
        width: typed.noteWidth
        visible: field.invalid
        text: reading.problem
    }
}
