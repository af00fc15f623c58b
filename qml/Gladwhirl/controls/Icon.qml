import QtQuick
import Gladwhirl

// One icon of the embedded set (resources/icons/icons.txt), drawn in one colour at `size` px.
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
