import QtQuick
import Gladwhirl

// Step 3: the working hours and lunch; "Done" writes everything the tour gathered.
Column {
    id: step
    signal back()
    signal done()
    width: parent ? parent.width : 0
    spacing: 1.5 * Theme.rem

    TourHeading {
        title: Texts.t("onboarding.hoursTitle")
        body: Texts.t("onboarding.hoursBody")
    }
    Card {
        width: parent.width
        contentItem: Column {
            spacing: Theme.rem
            // The keys only: the fields stay put (and keep the focus) while the lunch switch flips.
            Repeater {
                model: ["workStart", "workEnd"]
                Column {
                    required property string modelData
                    spacing: 0.375 * Theme.rem
                    FieldLabel { text: Texts.t("settings." + parent.modelData) }
                    TypedField {
                        id: hour
                        form: "time"
                        input.objectName: "tourHours_" + parent.modelData
                        width: 8 * Theme.rem
                        noteWidth: step.width - 2 * Theme.rem
                        text: TourModel[parent.modelData]
                        Accessible.name: Texts.t("settings." + parent.modelData)
                        onEdited: parent.modelData === "workStart" ? TourModel.setWorkStart(text)
                                                                 : TourModel.setWorkEnd(text)
                        onAccepted: step.done()
                    }
                }
            }
            Switch {
                objectName: "tourLunch"
                text: Texts.t("settings.lunch")
                checked: TourModel.lunchEnabled
                onToggled: TourModel.setLunchEnabled(checked)
            }
        }
    }
    TourButtons {
        forwardText: Texts.t("common.done")
        onBack: step.back()
        onForward: step.done()
    }
}
