import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// Projects, Tasks and Habits under one header that folds them away; whether it is open is
// remembered across restarts.
Column {
    id: group
    // The navigation items it holds.
    property var items: []
    signal go(string path)

    spacing: 0.25 * Theme.rem

    NavItem {
        id: header
        objectName: "organiseHeader"
        width: parent.width
        text: Texts.t("nav.organise")
        iconName: "folder-open"
        role: Accessible.Button
        current: Organise.headerCurrent
        // Qt 6.4 cannot report an expanded state from QML: the header is heard as a toggle that
        // is pressed while the group is open, and says what it shows or hides.
        Accessible.checkable: true
        Accessible.checked: Organise.open
        Accessible.description: Texts.t("nav.organiseToggle")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: Texts.t("nav.organiseToggle")
        onClicked: Organise.toggle()

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 0.75 * Theme.rem
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: 16
            color: header.ink
            rotation: Organise.open ? 0 : 90
        }
    }

    Item {
        visible: Organise.open
        width: parent.width
        height: list.height
        Rectangle {
            x: Theme.rem
            width: 1
            height: parent.height
            color: Theme.border
        }
        Column {
            id: list
            x: Theme.rem + 1 + 0.5 * Theme.rem
            width: parent.width - x
            spacing: 0.25 * Theme.rem
            Repeater {
                model: group.items
                delegate: NavItem {
                    required property var modelData
                    width: list.width
                    topPadding: 0.375 * Theme.rem
                    bottomPadding: 0.375 * Theme.rem
                    text: Texts.t(modelData.textKey)
                    iconName: modelData.icon
                    current: Router.currentItemPath === modelData.path
                    shortcutText: "Control+" + modelData.digit + " Meta+" + modelData.digit
                    onClicked: group.go(modelData.path)
                }
            }
        }
    }
}
