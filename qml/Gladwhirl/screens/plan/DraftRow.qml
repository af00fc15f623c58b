import QtQuick
import QtQuick.Layouts
import Gladwhirl

// One block of a draft session: its colour, icon, title (or project drop-down for project work)
// and minutes, then a pin for a pinned block or the move buttons, and remove.
Rectangle {
    id: row
    property var item: ({})
    signal moveRequested(int step)
    signal removeRequested()
    signal projectChosen(string projectId)

    function move(step, pressed, other) {
        const reason = pressed.focusReason
        const held = pressed.activeFocus
        row.moveRequested(step)
        if (held && !pressed.enabled)
            other.forceActiveFocus(reason)
    }

    implicitHeight: layout.implicitHeight + Theme.rem
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    Accessible.role: Accessible.ListItem
    Accessible.name: item.title || ""
    Accessible.description: details.text

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 0.75 * Theme.rem
        anchors.rightMargin: 0.75 * Theme.rem
        spacing: 0.75 * Theme.rem

        Rectangle {
            Layout.preferredWidth: 6
            Layout.preferredHeight: 1.75 * Theme.rem
            radius: 3
            color: Theme.resolve(row.item.colour || "")
        }
        Text {
            text: row.item.icon || ""
            font.pixelSize: Theme.bodySize
            Accessible.ignored: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            ProjectPicker {
                id: picker
                visible: !!row.item.projectWork
                // Read afresh whenever the shown name changes: the layout otherwise kept the
                // width of the name first shown, cutting a longer one that had room.
                Layout.preferredWidth: implicitWidth
                Layout.maximumWidth: parent.width - details.implicitWidth - parent.spacing
                inline: true
                name: Texts.t("blocks.chooseProject")
                model: row.item.projectOptions || []
                startId: row.item.projectId || ""
                onActivated: index => row.projectChosen(valueAt(index))
            }
            TitleText {
                objectName: "draftTitle"
                visible: !row.item.projectWork
                // Its own width, shrinking (and eliding) only when the row is too narrow.
                Layout.maximumWidth: parent.width - details.implicitWidth - parent.spacing
                text: row.item.title || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                elide: Text.ElideRight
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                id: details
                text: (row.item.minutesText || "")
                      + (row.item.pinnedText ? " · " + row.item.pinnedText : "")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                color: Theme.textMuted
            }
            Item { Layout.fillWidth: true }
        }

        Icon {
            visible: !!row.item.pinned
            name: "pin"
            size: 16
            color: Theme.textMuted
            Accessible.ignored: false
            Accessible.role: Accessible.Graphic
            Accessible.name: Texts.t("blocks.pinned")
        }
        component IconAction: Button {
            variant: "ghost"
            size: "icon"
            implicitHeight: 2 * Theme.rem
            iconSize: 16
        }
        // The row moves with its buttons, so the pressed one keeps the focus; at an end it
        // turns off and hands the focus to the other one, which can still move the row.
        IconAction {
            id: up
            visible: !row.item.pinned
            enabled: !!row.item.canMoveUp
            iconName: "chevron-up"
            text: row.item.moveUpName || ""
            onClicked: row.move(-1, up, down)
        }
        IconAction {
            id: down
            visible: !row.item.pinned
            enabled: !!row.item.canMoveDown
            iconName: "chevron-down"
            text: row.item.moveDownName || ""
            onClicked: row.move(1, down, up)
        }
        IconAction {
            iconName: "x"
            text: row.item.removeName || ""
            objectName: "removeDraft"
            onClicked: row.removeRequested()
        }
    }
}
