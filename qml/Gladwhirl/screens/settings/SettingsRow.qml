import QtQuick
import Gladwhirl

// One setting: the label (with an optional hint) on the left and its control on the right, or
// the control under the label when the row is too narrow for both. Rows after the first draw a
// dividing line above them.
Item {
    id: row
    property string label: ""
    property string hint: ""
    property bool divided: true
    default property alias control: slot.data

    readonly property real pad: 0.625 * Theme.rem
    readonly property real gap: Theme.rem
    readonly property Item controlItem: slot.children.length > 0 ? slot.children[0] : null
    readonly property real controlWidth: controlItem ? controlItem.width : 0
    readonly property real controlHeight: controlItem ? controlItem.height : 0
    readonly property bool sideBySide: texts.naturalWidth + gap + controlWidth <= width

    width: parent ? parent.width : 0
    implicitHeight: 2 * pad + (sideBySide ? Math.max(texts.height, controlHeight)
                                          : texts.height + 0.5 * Theme.rem + controlHeight)

    Rectangle {
        visible: row.divided
        width: parent.width
        height: 1
        color: Theme.border
    }

    Column {
        id: texts
        // A hint wraps rather than push a small control under the label on a narrow window.
        readonly property real naturalWidth: Math.max(labelLine.implicitWidth,
                                                      hintText.visible ? Math.min(hintLine.implicitWidth, 12 * Theme.rem) : 0)
        y: row.pad + (row.sideBySide ? Math.max(0, (row.controlHeight - height) / 2) : 0)
        width: row.sideBySide ? row.width - row.controlWidth - row.gap : row.width
        Text {
            id: labelText
            width: parent.width
            text: row.label
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text {
            id: hintText
            width: parent.width
            visible: row.hint.length > 0
            text: row.hint
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            color: Theme.textMuted
        }
    }

    Item {
        id: slot
        x: row.sideBySide ? row.width - row.controlWidth : 0
        y: row.sideBySide ? row.pad + Math.max(0, (texts.height - row.controlHeight) / 2)
                          : row.pad + texts.height + 0.5 * Theme.rem
        width: row.controlWidth
        height: row.controlHeight
    }

    // Unwrapped copies give the natural widths: a wrapped text's own implicit width follows the
    // width it is given, which the choice of layout sets.
    Text { id: labelLine; visible: false; text: labelText.text; font: labelText.font }
    Text { id: hintLine; visible: false; text: hintText.text; font: hintText.font }
}
