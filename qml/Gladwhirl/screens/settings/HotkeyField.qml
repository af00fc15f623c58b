import QtQuick
import Gladwhirl

// An accelerator text, saved trimmed on leaving; Enter leaves. When the text is not registered
// (the desktop refused it, or the other shortcut names the same keys), the reason shows under it;
// where the desktop leaves shortcuts to its own settings, so does the command to bind there, on a
// line of its own that can be selected and copied. Where the desktop picks the keys itself, the
// keys it runs the shortcut with show under it.
Column {
    id: field
    property string key: ""
    property string label: ""
    readonly property string stored: String(SettingsModel.settings[key])
    readonly property string refusal: SettingsModel.hotkeyRefusals[key] || ""
    readonly property string command: SettingsModel.hotkeyCommands[key] || ""
    readonly property string given: SettingsModel.hotkeyGiven[key] || ""
    width: 16 * Theme.rem
    spacing: 0.25 * Theme.rem

    // A long accelerator reads from its start while it is not being edited.
    function showStart() { input.cursorPosition = 0 }
    onStoredChanged: if (!input.activeFocus) { input.text = stored; showStart() }
    Component.onCompleted: showStart()

    Input {
        id: input
        objectName: "hotkey_" + field.key
        width: parent.width
        text: field.stored
        font.family: "monospace"
        font.pixelSize: Theme.smallSize
        leftPadding: 0.5 * Theme.rem
        rightPadding: 0.5 * Theme.rem
        Accessible.name: field.label
        Accessible.description: field.command ? field.refusal + " " + field.command
                                              : field.refusal || field.given
        onEditingFinished: {
            text = SettingsModel.saveText(field.key, text)
            field.showStart()
        }
        onAccepted: field.forceActiveFocus()
    }
    Text {
        objectName: "hotkeyRefusal_" + field.key
        width: parent.width
        visible: text.length > 0
        text: field.refusal
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        color: Theme.coralStrong
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    Text {
        objectName: "hotkeyGiven_" + field.key
        width: parent.width
        visible: text.length > 0
        text: field.given
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TextEdit {
        objectName: "hotkeyCommand_" + field.key
        width: parent.width
        visible: text.length > 0
        text: field.command
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.WrapAnywhere
        font.family: "monospace"
        font.pixelSize: Theme.smallSize
        color: Theme.text
        selectionColor: Theme.coralSoft
        selectedTextColor: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
