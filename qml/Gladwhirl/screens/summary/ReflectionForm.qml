import QtQuick
import Gladwhirl

// The one-line reflection: at most 200 characters, and "Saved" on the button for 1.5 s after a
// save that went through.
Row {
    id: form
    property string stored: ""
    // The owner saves and calls markSaved() when the save went through.
    signal saveRequested(string text)

    spacing: 0.5 * Theme.rem

    function markSaved() { savedMark.restart() }

    Input {
        id: field
        objectName: "reflectionField"
        width: form.width - button.width - form.spacing
        // New typing stops at 200; a longer reflection stored earlier is shown whole, not cut.
        // Declared before `text`, so the limit is in place when the stored text arrives.
        maximumLength: Math.max(200, form.stored.length)
        text: form.stored
        placeholderText: Texts.t("summary.reflectionPlaceholder")
        Accessible.name: Texts.t("summary.reflection")
        onAccepted: form.saveRequested(text)
    }
    Button {
        id: button
        objectName: "reflectionSave"
        variant: "secondary"
        text: savedMark.running ? Texts.t("summary.reflectionSaved") : Texts.t("common.save")
        onClicked: form.saveRequested(field.text)
    }
    Timer {
        id: savedMark
        interval: 1500
    }
}
