import QtQuick
import Gladwhirl

// "How did it go?": the only place a habit block logs its habit.
Card {
    id: card
    pops: true
    padding: 1.25 * Theme.rem
    Component.onCompleted: full.forceActiveFocus()

    Column {
        width: card.availableWidth
        spacing: 0.75 * Theme.rem
        StepHeading {
            width: parent.width
            text: Texts.t("focus.habitPrompt")
        }
        Flow {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Button {
                id: full
                objectName: "habitFull"
                variant: "teal"
                text: Texts.t("focus.habitFull")
                onClicked: FocusModel.finishHabit("full")
            }
            Button {
                objectName: "habitTiny"
                text: Texts.t("focus.habitTiny")
                onClicked: FocusModel.finishHabit("tiny")
            }
            Button {
                objectName: "habitSkip"
                variant: "ghost"
                text: Texts.t("focus.habitSkip")
                onClicked: FocusModel.finishHabit("skipped")
            }
        }
    }
}
