import QtQuick
import Gladwhirl

// A labelled field of the habit editor bound to one of HabitEditor's values (`field`), writing
// back what the user types; Enter submits the form.
Column {
    id: editorField
    property string label: ""
    property string field: ""
    property alias input: input
    property alias placeholderText: input.placeholderText
    signal submitted()

    spacing: 0.375 * Theme.rem

    FieldLabel {
        width: parent.width
        text: editorField.label
        Accessible.ignored: true
    }
    Input {
        id: input
        objectName: editorField.field
        width: parent.width
        text: HabitEditor[editorField.field]
        Accessible.name: editorField.label
        onTextEdited: HabitEditor.setField(editorField.field, text)
        onAccepted: editorField.submitted()
    }
}
