import QtQuick
import Gladwhirl

// "gladwhirl" in the display face, the bird standing in for its letter i.
Item {
    id: root
    property real size: 28
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.Graphic
    Accessible.name: "gladwhirl"

    Row {
        id: row
        spacing: 0
        component Letters: Text {
            font.family: Theme.fontDisplay
            font.weight: Font.DemiBold
            font.pixelSize: root.size
            font.letterSpacing: -0.02 * root.size
            color: Theme.coralStrong
            lineHeight: 1
            Accessible.ignored: true
        }
        Letters { id: before; text: "gladwh" }
        Item {
            width: bird.width + 0.04 * root.size
            height: before.height
            Mascot {
                id: bird
                size: 1.05 * root.size
                x: 0.02 * root.size
                y: before.baselineOffset - height - 0.02 * root.size
            }
        }
        Letters { text: "rl" }
    }
}
