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
            Accessible.role: Accessible.Heading
            Accessible.name: text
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
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            // 1.5 times the type size, not 1.5 times the font's own (already open) line spacing.
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.5 * Theme.bodySize
            color: Theme.textMuted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            width: parent.width
            height: detailsBox.height + Theme.rem
            radius: 0.75 * Theme.rem
            color: Theme.surface2
            Flickable {
                id: detailsBox
                objectName: "errorDetails"
                x: 0.5 * Theme.rem
                y: 0.5 * Theme.rem
                width: parent.width - Theme.rem
                height: Math.min(details.implicitHeight, 7 * Theme.rem)
                contentWidth: width
                contentHeight: details.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Always drawn when there is more to read: a hidden bar hides that the box scrolls.
                ScrollBar.vertical: ScrollBar {
                    policy: detailsBox.contentHeight > detailsBox.height ? ScrollBar.AlwaysOn
                                                                         : ScrollBar.AsNeeded
                }
                TextEdit {
                    id: details
                    width: detailsBox.width
                    rightPadding: 0.75 * Theme.rem
                    text: root.errorText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        Button {
            variant: "primary"
            // The one way on from here, so Space or Enter reaches it straight away.
            focus: true
            text: Texts.t("app.reload")
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.reloadRequested()
        }
    }
}
