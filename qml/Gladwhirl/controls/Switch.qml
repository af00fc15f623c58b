import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// An on/off switch. Qt 6.4 has no switch role; it announces itself as a checkable check box.
T.Switch {
    id: control
    // Draws the switch as if keyboard-focused; for the component gallery.
    property string previewState: ""

    implicitWidth: leftPadding + (text.length > 0 ? implicitContentWidth : 0)
    implicitHeight: Math.max(indicator.height, implicitContentHeight)
    spacing: 0.5 * Theme.rem
    padding: 0
    leftPadding: indicator.width + (text.length > 0 ? spacing : 0)
    hoverEnabled: true
    EnterKey.clicks: true
    opacity: enabled ? 1 : 0.5
    font.family: Theme.fontBody
    font.pixelSize: Theme.bodySize

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: text
    Accessible.onPressAction: flip()
    Accessible.onToggleAction: flip()

    // As a click does: the new state, then `toggled` for whoever saves it.
    function flip() {
        toggle()
        toggled()
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    indicator: Rectangle {
        x: 0
        y: (control.height - height) / 2
        width: 2.75 * Theme.rem
        height: 1.5 * Theme.rem
        radius: height / 2
        color: control.checked ? Theme.teal : Theme.surface2
        border.width: 1
        border.color: control.checked ? Theme.teal : Theme.border
        Behavior on color { ColorAnimation { duration: Theme.switchDuration * Theme.motionScale } }

        Item {
            objectName: "thumb"
            x: control.checked ? 1.3 * Theme.rem : 0.125 * Theme.rem
            y: (parent.height - height) / 2
            width: 1.25 * Theme.rem
            height: width
            Behavior on x { NumberAnimation { duration: Theme.switchDuration * Theme.motionScale } }
            SoftShadow { cornerRadius: parent.width / 2; layers: Theme.shadowSmall }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.surface
            }
        }
        FocusRing {
            target: control
            forced: control.previewState === "focus"
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        visible: control.text.length > 0
    }
}
