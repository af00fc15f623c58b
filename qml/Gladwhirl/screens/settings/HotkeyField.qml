import QtQuick
import Gladwhirl

// An accelerator text, saved trimmed on leaving; Enter leaves. A text the desktop cannot use as
// a hotkey says so under the field.
Column {
    id: field
    property string key: ""
    property string label: ""
    readonly property string stored: String(SettingsModel.settings[key])
    readonly property bool refused: SettingsModel.hotkeyRefused[key] === true
    width: 16 * Theme.rem
    spacing: 0.25 * Theme.rem

    onStoredChanged: if (!input.activeFocus) input.text = stored

    Input {
        id: input
        objectName: "hotkey_" + field.key
        width: parent.width
        text: field.stored
        font.family: "monospace"
        font.pixelSize: Theme.smallSize
        Accessible.name: field.label
        Accessible.description: field.refused ? refusedText.text : ""
        onEditingFinished: text = SettingsModel.saveText(field.key, text)
        onAccepted: field.forceActiveFocus()
    }
    Text {
        id: refusedText
        width: parent.width
        visible: field.refused
        text: Texts.t("settings.hotkeyRefused")
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        color: Theme.coralStrong
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
