import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A text area of at least two lines that grows with its text; callers give it its width.
T.TextArea {
    id: area
    implicitWidth: 16 * Theme.rem
    implicitHeight: Math.max(contentHeight, 2 * Theme.lineHeight * Theme.bodySize) + topPadding + bottomPadding
    leftPadding: 0.75 * Theme.rem
    rightPadding: 0.75 * Theme.rem
    topPadding: 0.5 * Theme.rem
    bottomPadding: 0.5 * Theme.rem
    wrapMode: TextEdit.Wrap
    font.family: Theme.fontBody
    font.pixelSize: Theme.bodySize
    color: Theme.text
    placeholderTextColor: Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.7)
    selectionColor: Theme.tealSoft
    selectedTextColor: Theme.text
    selectByMouse: true
    Accessible.name: placeholderText

    FieldPlaceholder {
        x: area.leftPadding
        y: area.topPadding
        width: area.width - area.leftPadding - area.rightPadding
        text: area.placeholderText
        font: area.font
        color: area.placeholderTextColor
        wrapMode: Text.Wrap
        visible: !area.length && !area.preeditText
    }

    background: FieldFrame { focused: area.activeFocus }
}
