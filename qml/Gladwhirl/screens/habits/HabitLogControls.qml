import QtQuick
import Gladwhirl

// Today's logging of one habit: once logged, what was logged with Undo; otherwise Did it, Tiny
// and (unless compact) Skip today. `habit` holds a habit's today row (habitTodayRow in C++).
Item {
    id: controls
    property var habit: ({})
    property bool compact: false

    readonly property bool logged: !!habit.result
    readonly property bool kept: habit.result === "full" || habit.result === "tiny"

    implicitWidth: logged ? loggedRow.implicitWidth : buttons.implicitWidth
    implicitHeight: logged ? loggedRow.implicitHeight : buttons.implicitHeight

    Row {
        id: loggedRow
        visible: controls.logged
        spacing: 0.375 * Theme.rem
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: controls.kept
            name: "check"
            size: 16
            color: Theme.tealStrong
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: controls.habit.loggedText || ""
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: controls.kept ? Font.DemiBold : Font.Normal
            color: controls.kept ? Theme.tealStrong : Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Button {
            anchors.verticalCenter: parent.verticalCenter
            variant: "ghost"
            size: "icon"
            implicitHeight: 2 * Theme.rem
            iconSize: 16
            iconName: "undo"
            text: controls.habit.undoName || ""
            onClicked: HabitActions.clear(controls.habit.id)
        }
    }

    Row {
        id: buttons
        visible: !controls.logged
        spacing: 0.5 * Theme.rem
        Accessible.role: Accessible.Grouping
        Accessible.name: controls.habit.name || ""
        Button {
            variant: "teal"
            size: "sm"
            text: Texts.t("habits.doneFull")
            onClicked: HabitActions.log(controls.habit.id, "full")
        }
        Button {
            variant: "secondary"
            size: "sm"
            text: Texts.t("habits.doneTiny")
            toolTip: controls.habit.tinyVersion || ""
            onClicked: HabitActions.log(controls.habit.id, "tiny")
        }
        Button {
            visible: !controls.compact
            variant: "ghost"
            size: "sm"
            text: Texts.t("habits.skip")
            onClicked: HabitActions.log(controls.habit.id, "skipped")
        }
    }
}
