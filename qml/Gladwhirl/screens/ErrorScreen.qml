import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// Start-up failed (or a screen could not be drawn): say so kindly, show the cause, offer Reload.
Item {
    id: root
    property string errorText: ""
    signal reloadRequested()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.rem, 32 * Theme.rem)
        spacing: Theme.rem
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text

        Mascot {
            size: 80
            pose: "shrug"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            id: title
            width: parent.width
            text: Texts.t("app.errorTitle")
            font.family: Theme.fontDisplay
            font.weight: Font.DemiBold
            font.pixelSize: 24
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: Texts.t("app.errorBody")
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            lineHeight: 1.5
            color: Theme.textMuted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            width: parent.width
            height: Math.min(details.implicitHeight + Theme.rem, 8 * Theme.rem)
            radius: 0.75 * Theme.rem
            color: Theme.surface2
            Flickable {
                anchors.fill: parent
                anchors.margins: 0.5 * Theme.rem
                contentWidth: details.implicitWidth
                contentHeight: details.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                TextEdit {
                    id: details
                    text: root.errorText
                    readOnly: true
                    selectByMouse: true
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        PrimaryButton {
            text: Texts.t("app.reload")
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.reloadRequested()
        }
    }
}
