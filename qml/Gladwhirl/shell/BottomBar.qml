import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// The narrow layout's navigation: seven screens spread evenly, icon above label.
Rectangle {
    id: bar
    signal go(string path)

    readonly property var items: Router.navItems.filter(item => item.inBottomBar)
    implicitHeight: 3.75 * Theme.rem
    color: Theme.surface
    Accessible.role: Accessible.List
    Accessible.name: Texts.t("nav.main")

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.border
    }

    Row {
        anchors.fill: parent
        anchors.topMargin: 1
        Repeater {
            model: bar.items
            delegate: AbstractButton {
                id: entry
                required property var modelData
                readonly property bool current: Router.currentItemPath === modelData.path
                readonly property color ink: current ? Theme.coralStrong : Theme.textMuted
                width: bar.width / bar.items.length
                height: parent.height
                focusPolicy: Qt.StrongFocus
                EnterKey.clicks: true
                text: Texts.t(modelData.textKey)
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.description: "Control+" + modelData.digit + " Meta+" + modelData.digit
                Accessible.selected: current
                Accessible.onPressAction: entry.clicked()
                onClicked: bar.go(modelData.path)

                contentItem: Column {
                    spacing: 0.125 * Theme.rem
                    topPadding: 0.5 * Theme.rem
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: entry.modelData.icon
                        size: 20
                        color: entry.ink
                    }
                    Text {
                        width: entry.width
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.text
                        elide: Text.ElideRight
                        font.family: Theme.fontBody
                        font.weight: Font.DemiBold
                        font.pixelSize: 11
                        color: entry.ink
                    }
                }
                background: Item {
                    FocusRing { target: entry }
                }
            }
        }
    }
}
