import QtQuick
import Gladwhirl

// The bird on a rounded tile, as the application's icon appears inside its own screens.
Rectangle {
    id: root
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    width: implicitWidth
    height: implicitHeight
    radius: 0.28 * size
    color: Theme.surface2
    Accessible.ignored: true

    Mascot {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        size: 0.8 * root.size
    }
}
