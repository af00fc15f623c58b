import QtQuick
import Gladwhirl

// Whole minutes: the field keeps what is typed until it is left or Enter is pressed, then shows
// what was saved (or the stored value again when the text could not be).
Row {
    id: field
    property string key: ""
    property string label: ""
    readonly property string stored: String(SettingsModel.settings[key])
    spacing: 0.5 * Theme.rem

    function commit() { input.text = SettingsModel.saveMinutes(key, input.text) }

    onStoredChanged: if (!input.activeFocus) input.text = stored

    Input {
        id: input
        objectName: "minutes_" + field.key
        width: 5 * Theme.rem
        text: field.stored
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        Accessible.name: field.label
        Accessible.description: SettingsModel.minimum(field.key) + "–" + SettingsModel.maximum(field.key)
        onEditingFinished: field.commit()
    }
    Text {
        anchors.verticalCenter: input.verticalCenter
        text: Texts.t("settings.minutesSuffix")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        color: Theme.textMuted
    }
}
