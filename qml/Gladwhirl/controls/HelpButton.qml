import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// The round "?" beside a screen's title.
T.Button {
    id: control
    // Draws the button as if "hover" or "focus"; for the component gallery.
    property string previewState: ""

    implicitWidth: 2 * Theme.rem
    implicitHeight: 2 * Theme.rem
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    text: Texts.t("nav.helpForScreen")
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
    Basic.ToolTip.text: text
    Basic.ToolTip.visible: hovered
    Basic.ToolTip.delay: 500

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "circle-help"
            size: 20
            color: Theme.textMuted
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.hovered || control.down || control.previewState === "hover" ? Theme.surface2 : "transparent"
        Behavior on color { ColorAnimation { duration: Theme.colourDuration * Theme.motionScale } }
        FocusRing {
            target: control
            forced: control.previewState === "focus"
        }
    }
}
