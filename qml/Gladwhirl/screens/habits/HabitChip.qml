import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Gladwhirl

// A rounded chip naming a habit: the suggestions' "add" chips (dashed, muted, with a plus) and
// the editor's starting points (solid, or dashed for "Something else"). A `chosen` chip and a
// hovered one show teal.
T.Button {
    id: chip
    property string iconName: ""
    property string emoji: ""
    property string detail: ""
    property bool dashed: false
    property bool muted: false
    property bool chosen: false
    // A starting point of the editor: announced as a toggle, pressed while chosen.
    property bool toggles: false

    readonly property bool lit: chosen || hovered || down
    readonly property color ink: muted && !lit ? Theme.textMuted : Theme.text

    implicitHeight: 2 * Theme.rem
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    font.family: Theme.fontBody
    font.pixelSize: Theme.smallSize
    font.weight: Font.DemiBold
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    EnterKey.clicks: true
    // Checkable when it toggles, or Qt 6.4 reports no state: it is heard as a check box.
    checkable: toggles
    checked: chosen
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: toggles
    Accessible.checked: chosen
    Accessible.onPressAction: chip.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 0.375 * Theme.rem
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.iconName.length > 0
                name: chip.iconName
                size: 14
                color: chip.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.emoji.length > 0
                text: chip.emoji
                font.pixelSize: chip.font.pixelSize
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                font: chip.font
                color: chip.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.detail.length > 0
                text: chip.detail
                font.family: chip.font.family
                font.pixelSize: chip.font.pixelSize
                color: chip.ink
            }
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: chip.lit ? Theme.tealSoft : chip.dashed ? "transparent" : Theme.surface
            border.width: chip.dashed ? 0 : 1
            border.color: chip.lit ? Theme.teal : Theme.border
        }
        Shape {
            anchors.fill: parent
            visible: chip.dashed
            ShapePath {
                strokeColor: chip.lit ? Theme.teal : Theme.border
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 3]
                fillColor: "transparent"
                PathSvg { path: chip.outline(chip.width, chip.height, Math.min(Theme.radius, chip.height / 2)) }
            }
        }
        FocusRing { target: chip }
    }

    // A rounded box traced half a pixel in, so the 1 px dashes fall on whole pixels.
    function outline(w, h, r) {
        const a = 0.5, right = w - 0.5, bottom = h - 0.5
        return `M ${a + r} ${a} H ${right - r} A ${r} ${r} 0 0 1 ${right} ${a + r}`
             + ` V ${bottom - r} A ${r} ${r} 0 0 1 ${right - r} ${bottom}`
             + ` H ${a + r} A ${r} ${r} 0 0 1 ${a} ${bottom - r}`
             + ` V ${a + r} A ${r} ${r} 0 0 1 ${a + r} ${a} Z`
    }
}
