import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A one-line text field, 2.5 rem high; callers give it its width. `invalid` marks a text that is
// not understood.
T.TextField {
    id: field
    property bool invalid: false
    implicitWidth: 16 * Theme.rem
    implicitHeight: 2.5 * Theme.rem
    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontBody
    font.pixelSize: Theme.bodySize
    color: Theme.text
    placeholderTextColor: Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.7)
    selectionColor: Theme.tealSoft
    selectedTextColor: Theme.text
    selectByMouse: true
    // Qt's default of 32,767 characters would cut a longer stored text when the field shows it,
    // and an edit would then store the cut text. A value, not a binding, so it holds before any
    // text arrives; a field whose input has a limit sets its own.
    maximumLength: 2147483647
    Accessible.name: placeholderText

    FieldPlaceholder {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
        visible: !field.length && !field.preeditText
    }

    background: FieldFrame {
        focused: field.activeFocus
        invalid: field.invalid
    }
}
