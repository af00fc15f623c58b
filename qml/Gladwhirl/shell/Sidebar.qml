import QtQuick
import QtQuick.Layouts
import Gladwhirl

// The wide layout's left column: the wordmark, the navigation, and at the bottom the running
// block, quick capture and help.
Rectangle {
    id: sidebar
    signal go(string path)

    implicitWidth: 15 * Theme.rem
    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.6)

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.border
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.rem
        anchors.rightMargin: Theme.rem + 1
        spacing: 0.25 * Theme.rem

        Wordmark {
            size: 26
            Layout.bottomMargin: Theme.rem
        }

        Column {
            id: navigation
            Layout.fillWidth: true
            spacing: 0.25 * Theme.rem
            Accessible.role: Accessible.List
            Accessible.name: Texts.t("nav.main")

            // The table's order: Today and Plan, the Organise group where Projects stands,
            // then the rest.
            component TopItem: NavItem {
                required property var modelData
                width: navigation.width
                text: Texts.t(modelData.textKey)
                iconName: modelData.icon
                current: Router.currentItemPath === modelData.path
                count: modelData.path === "/parking" ? Shell.parkingOpen : 0
                shortcutText: "Control+" + modelData.digit + " Meta+" + modelData.digit
                onClicked: sidebar.go(modelData.path)
            }
            Repeater {
                model: Router.navItems.slice(0, 2)
                delegate: TopItem {}
            }
            OrganiseGroup {
                width: navigation.width
                items: Router.navItems.slice(2, 5)
                onGo: path => sidebar.go(path)
            }
            Repeater {
                model: Router.navItems.slice(5)
                delegate: TopItem {}
            }
        }

        Item { Layout.fillHeight: true }

        ActiveBlockPill {
            Layout.fillWidth: true
            onOpenFocus: sidebar.go("/focus")
        }
        NavItem {
            objectName: "captureButton"
            Layout.fillWidth: true
            small: true
            role: Accessible.Button
            text: Texts.t("nav.capture")
            iconName: "message-plus"
            keyCap: Shell.captureHotkey
            shortcutText: Shell.captureHotkey
            onClicked: Shell.showCapture()
        }
        NavItem {
            objectName: "helpLink"
            Layout.fillWidth: true
            small: true
            text: Texts.t("nav.help")
            iconName: "lifebuoy"
            keyCap: "F1"
            current: Router.currentItemPath === "/help"
            shortcutText: "F1"
            onClicked: sidebar.go("/help")
        }
    }
}
