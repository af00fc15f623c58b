import QtQuick
import QtQuick.Layouts
import Gladwhirl

// Every keyboard shortcut, key caps on the left, what they do on the right: the "?" dialog and the
// help topic on shortcuts show the same list. A global shortcut the desktop cannot hold shows the
// command to bind in its own keyboard settings where its keys would be.
GridLayout {
    columns: 2
    columnSpacing: Theme.rem
    rowSpacing: 0.5 * Theme.rem
    Repeater {
        model: Shell.shortcuts
        delegate: KeyCap {
            required property var modelData
            required property int index
            Layout.row: index
            Layout.column: 0
            visible: modelData.keys.length > 0
            text: modelData.keys
        }
    }
    Repeater {
        model: Shell.shortcuts
        delegate: Text {
            required property var modelData
            required property int index
            Layout.row: index
            Layout.column: 0
            visible: modelData.command.length > 0
            text: modelData.command
            font.family: "monospace"
            font.pixelSize: Theme.extraSmallSize
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Repeater {
        model: Shell.shortcuts
        delegate: Text {
            required property var modelData
            required property int index
            Layout.row: index
            Layout.column: 1
            Layout.fillWidth: true
            text: modelData.text
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
