import QtQuick
import QtQuick.Layouts
import Gladwhirl

// Where a store action that failed says so: who refused it and in what words, until dismissed,
// replaced by the next failure or put away by an action that goes through. The screen that asked
// keeps what the user typed.
Rectangle {
    id: notice
    visible: Failures.text.length > 0
    implicitHeight: visible ? row.implicitHeight + 1.5 * Theme.rem : 0
    radius: Theme.radius
    color: Theme.sunSoft
    border.color: Theme.sun
    border.width: 1

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Failures.heading + " " + Failures.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 0.75 * Theme.rem
        spacing: 0.75 * Theme.rem
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0.25 * Theme.rem
            Text {
                Layout.fillWidth: true
                text: Failures.heading
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.weight: Font.DemiBold
                font.pixelSize: Theme.bodySize
                color: Theme.text
            }
            Text {
                objectName: "failureText"
                Layout.fillWidth: true
                text: Failures.text
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: 0.875 * Theme.rem
                color: Theme.textMuted
            }
        }
        Button {
            variant: "ghost"
            size: "sm"
            text: Texts.t("app.dismiss")
            onClicked: Failures.dismiss()
        }
    }
}
