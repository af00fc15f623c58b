import QtQuick
import Gladwhirl

// A time of day, saved on every change that reads as one; a text that does not read is marked
// once the user leaves the field, and the stored time comes back when the field is left blank.
TypedField {
    id: field
    property string key: ""
    property string label: ""
    readonly property string stored: String(SettingsModel.settings[key])
    form: "time"
    input.objectName: "time_" + key
    width: 8 * Theme.rem
    text: stored
    Accessible.name: label
    onStoredChanged: if (!input.activeFocus) text = stored
    // The reading follows the text after `edited` is sent, so the new value is taken as it comes.
    onValueChanged: if (input.activeFocus && value.length > 0) SettingsModel.saveTime(key, value)
    Connections {
        target: field.input
        function onEditingFinished() {
            if (field.complete)
                field.text = field.stored
        }
    }
}
