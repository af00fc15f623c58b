import QtQuick
import Gladwhirl

// Shown until the store has loaded.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 0.75 * Theme.rem
        Accessible.role: Accessible.StatusBar
        Accessible.name: message.text

        Mascot {
            size: 72
            pose: "idle"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            id: message
            text: Texts.t("app.loading")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            color: Theme.textMuted
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
