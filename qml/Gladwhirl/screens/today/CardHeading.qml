import QtQuick
import Gladwhirl

// A main card's level-2 heading.
Text {
    property real size: 1.5 * Theme.rem
    wrapMode: Text.Wrap
    font.family: Theme.fontDisplay
    font.pixelSize: size
    font.weight: Theme.headingWeight
    lineHeightMode: Text.FixedHeight
    lineHeight: Theme.headingLineHeight * font.pixelSize
    color: Theme.text
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
