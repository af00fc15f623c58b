import QtQuick
import Gladwhirl

// What the running block is for: the quick tasks to tick off, the task, where the project was
// left off, or the habit's full and tiny versions. A break has nothing here.
Item {
    id: purpose
    property string type: ""
    property string label: ""
    property string text: ""
    property bool hasHabit: false
    property string habitFull: ""
    property string habitTiny: ""
    property bool roomy: true

    visible: implicitHeight > 0
    implicitHeight: type === "quickTasks" ? quickTasks.implicitHeight
                  : type === "task" || type === "project" ? note.implicitHeight
                  : type === "habit" && hasHabit ? versions.implicitHeight : 0

    QuickTasksList {
        id: quickTasks
        visible: purpose.type === "quickTasks"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 36 * Theme.rem)
    }

    Column {
        id: note
        objectName: "purposeNote"
        visible: purpose.type === "task" || purpose.type === "project"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 36 * Theme.rem)
        spacing: 0.25 * Theme.rem
        SmallCaps {
            width: parent.width
            extraSmall: true
            horizontalAlignment: Text.AlignHCenter
            text: purpose.label
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: purpose.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontDisplay
            font.pixelSize: (purpose.roomy ? 1.875 : 1.5) * Theme.rem
            font.weight: Font.Medium
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.headingLineHeight * font.pixelSize
            color: Theme.text
        }
    }

    Grid {
        id: versions
        visible: purpose.type === "habit" && purpose.hasHabit
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 36 * Theme.rem)
        columns: purpose.roomy ? 2 : 1
        spacing: 0.5 * Theme.rem
        readonly property real boxWidth: columns === 2 ? (width - spacing) / 2 : width
        readonly property real boxHeight: Math.max(full.implicitHeight, tiny.implicitHeight)
        VersionBox {
            id: full
            width: versions.boxWidth
            height: versions.columns === 2 ? versions.boxHeight : implicitHeight
            fill: Theme.tealSoft
            labelColour: Theme.tealStrong
            label: Texts.t("focus.habitFullVersion")
            text: purpose.habitFull
        }
        VersionBox {
            id: tiny
            width: versions.boxWidth
            height: versions.columns === 2 ? versions.boxHeight : implicitHeight
            fill: Theme.surface2
            labelColour: Theme.textMuted
            label: Texts.t("focus.habitTinyVersion")
            text: purpose.habitTiny
        }
    }
}
