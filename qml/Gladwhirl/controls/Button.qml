import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// The push button of the shared look. variant: primary, secondary, soft, teal, ghost;
// size: sm, md, lg, icon (a square that shows only the icon; `text` is then its name).
T.Button {
    id: control
    property string variant: "secondary"
    property string size: "md"
    property string iconName: ""
    property real iconSize: size === "sm" ? 16 : size === "md" ? 18 : 20
    property string toolTip: ""
    // Draws the button as if "hover", "pressed" or "focus"; for the component gallery.
    property string previewState: ""

    readonly property bool square: size === "icon"
    readonly property bool pressedLook: down || previewState === "pressed"
    readonly property bool hoveredLook: hovered || previewState === "hover"
    readonly property real cornerRadius: size === "sm" || square ? Theme.radiusSmall : Theme.radius

    readonly property color fill: {
        switch (variant) {
        case "primary":
            return pressedLook ? Theme.brightness(Theme.coralStrong, 0.95)
                 : hoveredLook ? Theme.brightness(Theme.coralStrong, 1.05) : Theme.coralStrong
        case "soft":
            return pressedLook || hoveredLook ? Theme.brightness(Theme.coralSoft, 0.98) : Theme.coralSoft
        case "teal":
            return pressedLook || hoveredLook ? Theme.brightness(Theme.tealSoft, 0.98) : Theme.tealSoft
        case "ghost":
            return pressedLook || hoveredLook ? Theme.surface2 : "transparent"
        default:
            return pressedLook || hoveredLook ? Theme.surface2 : Theme.surface
        }
    }
    readonly property color ink: {
        switch (variant) {
        case "primary": return Theme.textOnCoral
        case "soft": return Theme.coralStrong
        case "teal": return Theme.tealStrong
        case "ghost": return pressedLook || hoveredLook ? Theme.text : Theme.textMuted
        default: return Theme.text
        }
    }

    implicitHeight: ({ sm: 2, md: 2.5, lg: 3.5, icon: 2.25 })[size] * Theme.rem
    implicitWidth: square ? implicitHeight
                          : Math.max(implicitHeight, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: square ? 0 : ({ sm: 0.75, md: 1, lg: 1.75 })[size] * Theme.rem
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    font.family: size === "lg" ? Theme.fontDisplay : Theme.fontBody
    font.pixelSize: size === "sm" ? Theme.smallSize : size === "lg" ? 1.125 * Theme.rem : Theme.bodySize
    font.weight: Font.DemiBold
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true

    Accessible.name: text
    Accessible.description: toolTip
    // A screen reader's "activate" presses it as a click would.
    Accessible.onPressAction: control.clicked()
    Basic.ToolTip.text: toolTip
    Basic.ToolTip.visible: toolTip.length > 0 && hovered
    Basic.ToolTip.delay: 500

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        // The label's colour, for whoever needs to match it.
        readonly property color color: control.ink
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 0.5 * Theme.rem
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.iconName.length > 0
                name: control.iconName
                size: control.iconSize
                color: control.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !control.square && control.text.length > 0
                text: control.text
                font: control.font
                color: control.ink
                elide: Text.ElideRight
                Behavior on color { ColorAnimation { duration: Theme.colourDuration * Theme.motionScale } }
            }
        }
    }

    background: Item {
        implicitWidth: control.implicitHeight
        implicitHeight: control.implicitHeight
        // Only the primary button casts a shadow; the others never make one. The shadow reaches
        // past the box it shades, so it sits in a stand-in for the box, which the loader sizes.
        Loader {
            anchors.fill: parent
            active: control.variant === "primary"
            sourceComponent: Item {
                SoftShadow { cornerRadius: control.cornerRadius }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: control.cornerRadius
            color: control.fill
            border.width: 1
            border.color: control.variant === "secondary" ? Theme.border : "transparent"
            Behavior on color { ColorAnimation { duration: Theme.colourDuration * Theme.motionScale } }
        }
        // The ring is made the first time the button has the focus, then kept: most buttons
        // on a long page are never reached by the keyboard.
        FirstUseLoader {
            anchors.fill: parent
            wanted: control.activeFocus || control.previewState === "focus"
            sourceComponent: Item {
                FocusRing {
                    target: control
                    forced: control.previewState === "focus"
                }
            }
        }
    }
}
