import QtQuick
import QtQuick.Layouts
import Gladwhirl

// One habit on the Habits screen: what it is, and for an active habit its nudge, today's logging
// controls and this month's dots. `habit` holds a card row (habitCardRow in C++).
Card {
    id: card
    property var habit: ({})
    readonly property bool active: !habit.paused

    signal editRequested()

    contentItem: Column {
        spacing: 0.75 * Theme.rem

        RowLayout {
            width: parent.width
            spacing: 0.75 * Theme.rem
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 2.5 * Theme.rem
                implicitHeight: 2.5 * Theme.rem
                radius: Theme.radius
                color: Theme.tealSoft
                Text {
                    anchors.centerIn: parent
                    text: card.habit.icon || ""
                    font.pixelSize: 1.25 * Theme.rem
                    Accessible.ignored: true
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 0.125 * Theme.rem
                Row {
                    width: parent.width
                    spacing: 0.375 * Theme.rem
                    TitleText {
                        id: nameText
                        objectName: "habitName"
                        width: Math.min(implicitWidth, parent.width - (pausedText.visible ? pausedText.implicitWidth + parent.spacing : 0))
                        text: card.habit.name || ""
                        wrapMode: Text.Wrap
                        font.family: Theme.fontDisplay
                        font.pixelSize: 1.125 * Theme.rem
                        font.weight: Font.DemiBold
                        color: Theme.text
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        id: pausedText
                        visible: !card.active
                        anchors.baseline: nameText.baseline
                        text: Texts.t("habits.paused")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.family: Theme.fontBody
                        font.pixelSize: Theme.extraSmallSize
                        color: Theme.textMuted
                    }
                }
                HabitCardLine { text: card.habit.sentence || "" }
                HabitCardLine { text: card.habit.tinyLine || "" }
                HabitCardLine { text: card.habit.timingLine || ""; small: false }
            }
            Button {
                objectName: "editHabit"
                Layout.alignment: Qt.AlignTop
                variant: "ghost"
                size: "icon"
                iconName: "pencil"
                text: card.habit.editName || ""
                onClicked: card.editRequested()
            }
        }

        Rectangle {
            objectName: "nudge"
            visible: card.active && !!card.habit.nudge
            width: parent.width
            implicitHeight: nudgeRow.implicitHeight + Theme.rem
            radius: Theme.radius
            color: Theme.surface2
            RowLayout {
                id: nudgeRow
                x: 0.75 * Theme.rem
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 1.5 * Theme.rem
                spacing: 0.5 * Theme.rem
                Mascot {
                    size: 28
                    pose: card.habit.nudgePose || "idle"
                }
                Text {
                    Layout.fillWidth: true
                    text: card.habit.nudgeText || ""
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    color: Theme.text
                }
            }
        }

        // Controls on the left and the dots on the right, the dots moving under the controls
        // when the card is too narrow for both.
        Item {
            id: logRow
            visible: card.active
            width: parent.width
            readonly property bool stacked: controls.implicitWidth + Theme.rem + month.width > width
            implicitHeight: stacked ? controls.implicitHeight + 0.5 * Theme.rem + month.implicitHeight
                                    : Math.max(controls.implicitHeight, month.implicitHeight)
            HabitLogControls {
                id: controls
                habit: card.habit
            }
            Column {
                id: month
                anchors.right: parent.right
                y: logRow.stacked ? controls.implicitHeight + 0.5 * Theme.rem : 0
                width: Math.min(220, logRow.width)
                spacing: 0.25 * Theme.rem
                HabitDots {
                    objectName: "monthDots"
                    anchors.right: parent.right
                    width: Math.min(implicitWidthFor(card.habit.daysInMonth || 0), parent.width)
                    daysInMonth: card.habit.daysInMonth || 0
                    today: card.habit.dayOfMonth || 0
                    results: card.habit.dayResults || ({})
                    title: card.habit.monthLabel || ""
                    function implicitWidthFor(days) { return days * (8 + spacing) - spacing }
                }
                Text {
                    objectName: "daysKept"
                    anchors.right: parent.right
                    visible: text.length > 0
                    text: card.habit.daysKeptText || ""
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.extraSmallSize
                    font.weight: Font.DemiBold
                    color: Theme.tealStrong
                }
            }
        }
    }
}
