import QtQuick
import Gladwhirl

// A titled block of a screen: a heading with an optional hint, optional actions at the right
// (`actions`), then the content (the children, who give themselves `width: parent.width`).
Column {
    id: section
    property string title: ""
    property string hint: ""
    property alias actions: actionFlow.data
    default property alias content: body.data

    spacing: 0.75 * Theme.rem

    Item {
        id: headingRow
        readonly property bool hasActions: actionFlow.children.length > 0
        readonly property real headingWidth: Math.max(titleLine.implicitWidth,
                                                      hintText.visible ? hintLine.implicitWidth : 0)
        readonly property bool sideBySide: !hasActions
            || headingWidth + section.spacing + actionFlow.naturalWidth <= width
        width: section.width
        height: sideBySide ? Math.max(heading.implicitHeight, actionFlow.height)
                           : heading.implicitHeight + 0.5 * Theme.rem + actionFlow.height
        Column {
            id: heading
            width: headingRow.sideBySide && headingRow.hasActions
                   ? headingRow.width - actionFlow.width - section.spacing : headingRow.width
            Text {
                id: titleText
                width: parent.width
                text: section.title
                wrapMode: Text.Wrap
                font.family: Theme.fontDisplay
                font.pixelSize: 1.125 * Theme.rem
                font.weight: Theme.headingWeight
                lineHeightMode: Text.FixedHeight
                lineHeight: Theme.headingLineHeight * font.pixelSize
                color: Theme.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                id: hintText
                width: parent.width
                visible: section.hint.length > 0
                text: section.hint
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                lineHeightMode: Text.FixedHeight
                lineHeight: Theme.lineHeight * font.pixelSize
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Flow {
            id: actionFlow
            readonly property real naturalWidth: Array.from(children, c => c.implicitWidth)
                .reduce((sum, w) => sum + w, 0) + Math.max(0, children.length - 1) * spacing
            x: headingRow.sideBySide ? headingRow.width - width : 0
            y: headingRow.sideBySide ? 0 : heading.implicitHeight + 0.5 * Theme.rem
            width: Math.min(naturalWidth, headingRow.width)
            spacing: 0.5 * Theme.rem
        }
        // Unwrapped copies give the natural widths: a wrapped text's own implicit width follows
        // the width it is given, which the choice of layout sets.
        Text { id: titleLine; visible: false; text: titleText.text; font: titleText.font }
        Text { id: hintLine; visible: false; text: hintText.text; font: hintText.font }
    }

    Column {
        id: body
        width: section.width
        spacing: 0.75 * Theme.rem
    }
}
