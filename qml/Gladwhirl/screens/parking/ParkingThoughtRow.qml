import QtQuick
import QtQuick.Layouts
import Gladwhirl

// One open thought of a review list and the ways to sort it.
Rectangle {
    id: row
    required property string itemId
    required property string text
    required property string chip
    required property string pickerStart
    property bool compact: false
    property var projects: []
    signal moveToProject(string projectId)
    signal makeTask()
    signal keep()
    signal dismiss()

    readonly property real pad: (compact ? 0.625 : 0.75) * Theme.rem
    implicitHeight: lines.implicitHeight + 2 * pad
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border

    Column {
        id: lines
        x: row.pad
        y: row.pad
        width: row.width - 2 * row.pad
        spacing: 0.5 * Theme.rem

        RowLayout {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Text {
                Layout.fillWidth: true
                text: row.text
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Rectangle {
                visible: row.chip.length > 0
                Layout.alignment: Qt.AlignTop
                implicitWidth: chipText.implicitWidth + Theme.rem
                implicitHeight: chipText.implicitHeight + 0.25 * Theme.rem
                radius: height / 2
                color: Theme.surface2
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: row.chip
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.extraSmallSize
                    color: Theme.textMuted
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 0.375 * Theme.rem
            ProjectPicker {
                id: picker
                visible: row.projects.length > 0
                model: row.projects
                startId: row.pickerStart
            }
            Button {
                visible: row.projects.length > 0
                enabled: picker.currentIndex >= 0
                variant: "teal"
                size: "sm"
                text: Texts.t("parking.moveTo")
                onClicked: row.moveToProject(picker.currentValue)
            }
            Button {
                variant: "soft"
                size: "sm"
                text: Texts.t("parking.makeTask")
                onClicked: row.makeTask()
            }
            Button {
                variant: "ghost"
                size: "sm"
                text: Texts.t("parking.keep")
                onClicked: row.keep()
            }
            Button {
                variant: "ghost"
                size: "sm"
                text: Texts.t("parking.dismiss")
                onClicked: row.dismiss()
            }
        }
    }
}
