import QtQuick
import Gladwhirl

// One icon of the embedded set (resources/icons/icons.txt), drawn in one colour at `size` px.
// Each size in GW_ICON_SIZES (qml/Gladwhirl/CMakeLists.txt) is drawn for at build time, 1x and
// 2x; another size is shrunk from the next larger drawing and looks softer.
Image {
    property string name: ""
    property color color: Theme.text
    property real size: 20

    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    source: name.length > 0 ? "image://icon/" + name + "/" + color.toString().slice(1) : ""
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
