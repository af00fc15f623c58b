import QtQuick
import Gladwhirl

// A time of day, saved on every change that is a complete HH:MM.
Input {
    id: field
    property string key: ""
    property string label: ""
    readonly property string stored: String(SettingsModel.settings[key])
    objectName: "time_" + key
    width: 8 * Theme.rem
    text: stored
    Accessible.name: label
    onStoredChanged: if (!activeFocus) text = stored
    onTextEdited: SettingsModel.saveTime(key, text)
}
