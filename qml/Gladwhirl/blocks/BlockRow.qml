import QtQuick
import QtQuick.Layouts
import Gladwhirl

// One block of a plan in a list (Today, Plan). `block` holds a block row's fields (blockRow in
// C++). A control shows only when its action is wanted (canStart, canSkip, canMove, canRemove)
// and only while the block is planned; `projectEditor` takes the title's place when given.
Rectangle {
    id: row
    property var block: ({})
    property bool canStart: false
    property bool canSkip: false
    property bool canMove: false
    property bool canRemove: false
    property Component projectEditor: null

    signal startRequested()
    signal skipRequested()
    signal moveRequested(int step)
    signal removeRequested()

    readonly property bool planned: block.status === "planned"
    readonly property bool running: block.status === "active"

    implicitHeight: layout.implicitHeight + 2 * 0.625 * Theme.rem
    radius: Theme.radius
    color: running ? Theme.coralSoft : Theme.surface
    border.width: 1
    border.color: running ? Theme.coral : Theme.border
    opacity: block.status === "skipped" ? 0.55 : 1

    Accessible.role: Accessible.ListItem
    Accessible.name: block.title || ""

    // The next block's ring: 2 px of coral at 40 % around the row.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: parent.radius + 2
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(Theme.coral.r, Theme.coral.g, Theme.coral.b, 0.4)
        visible: !!row.block.isNext
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 0.75 * Theme.rem
        anchors.rightMargin: 0.75 * Theme.rem
        spacing: 0.75 * Theme.rem

        Rectangle {
            Layout.preferredWidth: 6
            Layout.preferredHeight: 2 * Theme.rem
            radius: 3
            color: Theme.resolve(row.block.colour || "")
        }
        Text {
            text: row.block.icon || ""
            font.pixelSize: 1.125 * Theme.rem
            Accessible.ignored: true
        }
        Column {
            Layout.fillWidth: true
            // The drop-down takes the title's line: its text starts at the title's edge (its
            // padding hangs outside) and it is no taller, so the row keeps its height.
            Loader {
                objectName: "projectEditor"
                x: item ? -item.leftPadding : 0
                width: parent.width - x
                height: title.implicitHeight
                active: row.projectEditor !== null
                visible: active
                sourceComponent: row.projectEditor
            }
            TitleText {
                id: title
                width: parent.width
                visible: row.projectEditor === null
                text: row.block.title || ""
                elide: Text.ElideRight
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Row {
                spacing: 0
                component Detail: Text {
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.extraSmallSize
                    color: Theme.textMuted
                    anchors.verticalCenter: parent.verticalCenter
                }
                Detail { text: (row.block.kindText || "") + " · " + (row.block.minutesText || "") }
                Detail { visible: !!row.block.pinnedText; text: " · " }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!row.block.pinnedText
                    name: "pin"
                    size: 12
                    color: Theme.textMuted
                }
                Detail { visible: !!row.block.pinnedText; text: row.block.pinnedText || "" }
                Detail { visible: row.running; text: " · " + Texts.t("blocks.now") }
                Detail { visible: !!row.block.isExtra; text: " · " + Texts.t("blocks.extra") }
            }
        }

        Icon {
            visible: row.block.status === "done"
            name: "check"
            size: 20
            color: Theme.teal
            Accessible.ignored: false
            Accessible.role: Accessible.Graphic
            Accessible.name: Texts.t("blocks.done")
        }
        Text {
            visible: row.block.status === "skipped"
            text: Texts.t("blocks.skipped")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.fontBody
            font.pixelSize: Theme.extraSmallSize
            color: Theme.textMuted
        }

        Row {
            visible: row.planned
            spacing: 0.25 * Theme.rem
            component IconAction: Button {
                variant: "ghost"
                size: "icon"
                implicitHeight: 2 * Theme.rem
                iconSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            IconAction {
                visible: row.canMove && !row.block.pinnedText
                iconName: "chevron-up"
                text: Texts.t("common.moveUp")
                onClicked: row.moveRequested(-1)
            }
            IconAction {
                visible: row.canMove && !row.block.pinnedText
                iconName: "chevron-down"
                text: Texts.t("common.moveDown")
                onClicked: row.moveRequested(1)
            }
            IconAction {
                visible: row.canRemove
                iconName: "x"
                text: Texts.t("common.remove")
                onClicked: row.removeRequested()
            }
            IconAction {
                visible: row.canSkip
                iconName: "skip-forward"
                text: Texts.t("today.skipThis")
                onClicked: row.skipRequested()
            }
            Button {
                objectName: "startBlock"
                visible: row.canStart
                anchors.verticalCenter: parent.verticalCenter
                size: "sm"
                variant: row.block.isNext ? "primary" : "secondary"
                iconName: "play"
                iconSize: 14
                text: Texts.t("common.start")
                Accessible.name: row.block.startName || ""
                onClicked: row.startRequested()
            }
        }
    }
}
