import QtQuick
import Gladwhirl

// "Where are you leaving off?": the note for next time at the end of a project block.
// Ctrl+Enter (⌘↵) saves and wraps up; Escape closes the step and leaves the field. The text
// lives in the model, so it comes back when the bell took the card away for a while.
Card {
    id: card
    property var block: ({})
    property var steps: ({})

    pops: true
    padding: 1.5 * Theme.rem
    Component.onCompleted: if (steps.wrapOpen) focusSoon.start()

    function focusField() { field.forceActiveFocus() }

    Timer { id: focusSoon; interval: 30; onTriggered: card.focusField() }

    Column {
        width: card.availableWidth
        spacing: 0.75 * Theme.rem
        Column {
            width: parent.width
            spacing: 0.25 * Theme.rem
            StepHeading {
                width: parent.width
                text: Texts.t("focus.breadcrumbTitle")
            }
            MutedText {
                width: parent.width
                small: true
                font.weight: Font.Normal
                text: card.block.noteHint || ""
            }
        }
        Textarea {
            id: field
            objectName: "gw-crumb"
            width: parent.width
            implicitHeight: Math.max(7 * Theme.rem, contentHeight + topPadding + bottomPadding,
                                     4 * lineHeightPx + topPadding + bottomPadding)
            readonly property real lineHeightPx: 1.625 * font.pixelSize
            leftPadding: Theme.rem
            rightPadding: Theme.rem
            topPadding: 0.75 * Theme.rem
            bottomPadding: 0.75 * Theme.rem
            font.pixelSize: 1.125 * Theme.rem
            placeholderText: card.block.notePlaceholder || ""
            Accessible.name: Texts.t("focus.breadcrumbTitle")
            Accessible.description: card.block.noteHint || ""
            text: FocusModel.note
            onTextChanged: FocusModel.note = text
            Keys.onPressed: event => {
                const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                if (enter && (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier))) {
                    event.accepted = true
                    FocusModel.saveNoteAndFinish()
                } else if (event.key === Qt.Key_Escape) {
                    event.accepted = true
                    FocusModel.closeWrap()
                    field.focus = false
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Button {
                objectName: "saveNote"
                variant: "primary"
                text: Texts.t("focus.saveAndFinish")
                onClicked: FocusModel.saveNoteAndFinish()
            }
            Button {
                objectName: "finishWithout"
                text: Texts.t("focus.finishWithout")
                onClicked: FocusModel.finishWithoutNote()
            }
            Button {
                objectName: "noteKeepGoing"
                visible: !!card.steps.noteKeepGoing
                variant: "ghost"
                text: Texts.t("focus.keepGoing")
                onClicked: FocusModel.closeWrap()
            }
        }
    }
}
