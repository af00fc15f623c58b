import QtQuick
import Gladwhirl

// The heading of a step card.
Text {
    property real size: 1.25 * Theme.rem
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
