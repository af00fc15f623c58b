import QtQuick
import Gladwhirl

// A labelled field of the habit editor bound to one of HabitEditor's values (`field`), writing
// back what the user types; Enter submits the form. `form` "time" reads it as a time of day.
Column {
    id: editorField
    property string label: ""
    property string field: ""
    property alias form: typed.form
    property alias input: typed.input
    property alias placeholderText: typed.placeholderText
    signal submitted()

    spacing: 0.375 * Theme.rem

    FieldLabel {
        width: parent.width
        text: editorField.label
        Accessible.ignored: true
    }
    TypedField {
        id: typed
        width: parent.width
        input.objectName: editorField.field
        text: HabitEditor[editorField.field]
        Accessible.name: editorField.label
        onEdited: HabitEditor.setField(editorField.field, text)
        onAccepted: editorField.submitted()
    }
}
