import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// The mini timer: the running block's disc, title and time with pause, extend and open, or the
// idle line; and a hide button in the corner. Pressing anywhere but the text column and the
// buttons drags the frameless window.
Rectangle {
    id: panel
    color: Theme.surface

    // Moves the window by hand where the window manager cannot (no display server that moves).
    property point pressedAt
    MouseArea {
        objectName: "dragArea"
        anchors.fill: parent
        cursorShape: Qt.SizeAllCursor
        property bool manual: false
        onPressed: mouse => {
            manual = !panel.Window.window.startSystemMove()
            panel.pressedAt = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            if (!manual)
                return
            panel.Window.window.x += mouse.x - panel.pressedAt.x
            panel.Window.window.y += mouse.y - panel.pressedAt.y
        }
    }

    Row {
        visible: MiniTimer.running
        anchors.verticalCenter: parent.verticalCenter
        x: 0.75 * Theme.rem
        width: parent.width - 2 * x
        spacing: 0.75 * Theme.rem

        TimerDisc {
            id: disc
            anchors.verticalCenter: parent.verticalCenter
            size: 84
            remaining: MiniTimer.remaining
            phase: MiniTimer.phase
            color: Theme.resolve(MiniTimer.colour)
            label: MiniTimer.discLabel
            Text {
                anchors.centerIn: parent
                text: MiniTimer.icon
                font.pixelSize: 1.25 * Theme.rem
                Accessible.ignored: true
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - disc.width - parent.spacing
            height: textColumn.implicitHeight

            // The text column is not a drag handle: its text can be pointed at and read.
            MouseArea { anchors.fill: parent }

            Column {
                id: textColumn
                width: parent.width
                spacing: 0.25 * Theme.rem
                Text {
                    id: title
                    width: parent.width
                    text: MiniTimer.title
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                    HoverHandler { id: titleHover }
                    Basic.ToolTip.visible: titleHover.hovered
                    Basic.ToolTip.text: MiniTimer.title
                    Basic.ToolTip.delay: 500
                }
                Text {
                    visible: MiniTimer.line.length > 0
                    text: MiniTimer.line
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.extraSmallSize
                    color: Theme.textMuted
                }
                Row {
                    spacing: 0.25 * Theme.rem
                    MiniButton {
                        text: MiniTimer.paused ? Texts.t("focus.resume") : Texts.t("focus.pause")
                        iconName: MiniTimer.paused ? "play" : "pause"
                        onClicked: MiniTimer.send("toggle")
                    }
                    MiniButton {
                        visible: MiniTimer.extendLabel.length > 0
                        text: MiniTimer.extendLabel
                        iconName: "plus"
                        onClicked: MiniTimer.send("extend")
                    }
                    MiniButton {
                        text: Texts.t("mini.open")
                        iconName: "maximize"
                        onClicked: MiniTimer.send(MiniTimer.openCommand)
                    }
                }
            }
        }
    }

    Text {
        visible: !MiniTimer.running
        anchors.verticalCenter: parent.verticalCenter
        x: 0.75 * Theme.rem
        text: Texts.t("mini.idle")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        color: Theme.textMuted
    }

    Button {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 0.25 * Theme.rem
        variant: "ghost"
        size: "icon"
        implicitHeight: 1.5 * Theme.rem
        implicitWidth: implicitHeight
        iconSize: 14
        iconName: "x"
        text: Texts.t("mini.hide")
        onClicked: MiniTimer.send("hide-mini")
    }
}
