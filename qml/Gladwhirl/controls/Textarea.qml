import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A text area of at least two lines that grows with its text; callers give it its width. Tab and
// Shift+Tab move on, as they do from every other field, rather than typing a tab; coming back to
// kept text by keyboard puts the cursor at its end, ready to go on writing.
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

    function moveOn(forward) {
        const next = nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    Keys.onTabPressed: moveOn(true)
    Keys.onBacktabPressed: moveOn(false)
    onActiveFocusChanged: {
        if (activeFocus && focusReason !== Qt.MouseFocusReason && cursorPosition === 0)
            cursorPosition = length
    }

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
