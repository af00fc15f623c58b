import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// One past day: its short date, a coral bar of its focus, the minutes and the habits kept.
T.AbstractButton {
    id: row
    property var day: ({})

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    padding: 0.75 * Theme.rem
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Link
    Accessible.name: day.label + ", " + day.minutes
                     + (day.habits > 0 ? ", " + Texts.t("summary.habitsKept") + " " + day.habits : "")
    Accessible.onPressAction: row.clicked()
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        id: content
        implicitHeight: bar.implicitHeight
        WinsBar {
            id: bar
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - habitsText.width
            label: row.day.label
            labelWidth: 8 * Theme.rem
            fraction: row.day.fraction
            barHeight: 0.75 * Theme.rem
            figure: row.day.minutes
        }
        Text {
            id: habitsText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 2.5 * Theme.rem
            horizontalAlignment: Text.AlignRight
            text: row.day.habits > 0 ? "🌱" + row.day.habits : ""
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            color: Theme.tealStrong
        }
    }
    background: Rectangle {
        radius: Theme.rem
        color: row.hovered ? Theme.surface2 : Theme.surface
        border.color: Theme.border
        FocusRing { target: row }
    }
}
