import QtQuick
import QtQuick.Shapes
import Gladwhirl

// What a list shows when it has nothing yet: a title, an optional line and optional actions
// (the children), centred in a dashed box.
Item {
    id: empty
    property string title: ""
    property string body: ""
    default property alias actions: actionRow.data

    implicitWidth: 24 * Theme.rem
    implicitHeight: column.implicitHeight + 2 * 2.5 * Theme.rem

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.border
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 3]
            fillColor: "transparent"
            PathSvg { path: empty.outline(empty.width, empty.height, Theme.radius) }
        }
    }

    // A rounded box traced half a pixel in, so the 1 px dashes fall on whole pixels.
    function outline(w, h, r) {
        const a = 0.5, right = w - 0.5, bottom = h - 0.5
        return `M ${a + r} ${a} H ${right - r} A ${r} ${r} 0 0 1 ${right} ${a + r}`
             + ` V ${bottom - r} A ${r} ${r} 0 0 1 ${right - r} ${bottom}`
             + ` H ${a + r} A ${r} ${r} 0 0 1 ${a} ${bottom - r}`
             + ` V ${a + r} A ${r} ${r} 0 0 1 ${a + r} ${a} Z`
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * 1.5 * Theme.rem
        spacing: 0.5 * Theme.rem
        Text {
            width: parent.width
            text: empty.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontDisplay
            font.pixelSize: 1.125 * Theme.rem
            font.weight: Theme.headingWeight
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 24 * Theme.rem)
            visible: empty.body.length > 0
            text: empty.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.lineHeight * font.pixelSize
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            id: actionRow
            anchors.horizontalCenter: parent.horizontalCenter
            visible: children.length > 0
            spacing: 0.5 * Theme.rem
        }
    }
}
