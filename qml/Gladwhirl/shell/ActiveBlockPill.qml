import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// The running block, a click away from the Focus screen: its colour, icon and title, and the
// time left (a pause sign while paused, a tick once the bell has rung). Shown only while a
// block is active; the shell model keeps its time on a clock that runs only then.
AbstractButton {
    id: pill
    // The narrow header's form: less height.
    property bool compact: false
    signal openFocus()

    visible: Shell.pillVisible
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    topPadding: (compact ? 0.25 : 0.5) * Theme.rem
    bottomPadding: topPadding
    font.family: Theme.fontBody
    font.weight: Font.DemiBold
    font.pixelSize: 0.875 * Theme.rem
    text: Shell.pillIcon + " " + Shell.pillTitle

    Accessible.role: Accessible.Button
    Accessible.name: Shell.pillTitle + ", " + Shell.pillTime
    Accessible.onPressAction: pill.clicked()
    onClicked: openFocus()

    contentItem: Row {
        spacing: 0.5 * Theme.rem
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: Theme.resolve(Shell.pillColour)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - time.implicitWidth - parent.spacing
            text: pill.text
            font: pill.font
            color: Theme.text
            elide: Text.ElideRight
        }
        Text {
            id: time
            objectName: "pillTime"
            anchors.verticalCenter: parent.verticalCenter
            text: Shell.pillTime
            font.family: pill.font.family
            font.weight: pill.font.weight
            font.pixelSize: pill.font.pixelSize
            color: Theme.text
        }
    }
    background: Rectangle {
        radius: 0.75 * Theme.rem
        color: pill.hovered ? Theme.surface2 : Theme.surface
        border.color: Theme.border
        border.width: 1
        FocusRing { target: pill }
    }
}
