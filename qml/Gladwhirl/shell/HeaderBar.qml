import QtQuick
import QtQuick.Layouts
import Gladwhirl

// The narrow layout's top bar: the app icon, the running block, help and quick capture.
Rectangle {
    id: bar
    signal go(string path)

    implicitHeight: row.implicitHeight + Theme.rem
    color: Theme.bg

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.bottomMargin: 1
        spacing: 0.5 * Theme.rem

        AppIcon { size: 30 }
        Item {
            Layout.fillWidth: true
            implicitHeight: pill.implicitHeight
            ActiveBlockPill {
                id: pill
                compact: true
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                onOpenFocus: bar.go("/focus")
            }
        }
        Button {
            objectName: "headerHelp"
            variant: "ghost"
            size: "icon"
            iconName: "lifebuoy"
            text: Texts.t("nav.help")
            onClicked: bar.go("/help")
        }
        Button {
            objectName: "headerCapture"
            variant: "ghost"
            size: "icon"
            iconName: "message-plus"
            text: Texts.t("nav.capture")
            onClicked: Shell.showCapture()
        }
    }
}
