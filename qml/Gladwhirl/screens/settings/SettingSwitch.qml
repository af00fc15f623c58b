import QtQuick
import Gladwhirl

// A switch saved on every flip.
Switch {
    property string key: ""
    property string label: ""
    objectName: "switch_" + key
    checked: SettingsModel.settings[key] === true
    Accessible.name: label
    onToggled: SettingsModel.save(key, checked)
}
