import QtQuick
import Gladwhirl

// "How long is this session?": open exactly while the store says so, from wherever it was
// asked for. Continue the waiting blocks or start a fresh session of a picked length, with a
// preview of the blocks either would run.
Dialog {
    id: prompt
    open: SessionPromptModel.open
    title: Texts.t("session.title")
    description: SessionPromptModel.description
    panelWidth: 520
    widthShare: 0.94
    onCloseRequested: SessionPromptModel.close()
    initialFocus: startButton

    readonly property bool fresh: SessionPromptModel.choice === "new"

    function begin(starter) {
        if (SessionPromptModel.startSession(starter))
            Router.navigate("/focus")
    }

    Column {
        width: parent.width
        spacing: Theme.rem

        SessionChoice {
            width: parent.width
            visible: SessionPromptModel.hasWaiting
            value: SessionPromptModel.choice
            continueBody: SessionPromptModel.continueBody
            onChosen: value => SessionPromptModel.setChoice(value)
        }

        Text {
            width: parent.width
            visible: prompt.fresh && SessionPromptModel.hasWaiting
            text: Texts.t("session.howLong")
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            color: Theme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // Made afresh each time it shows, as its own state should be.
        Loader {
            width: parent.width
            active: prompt.open && prompt.fresh
            visible: active
            sourceComponent: LengthPicker {
                objectName: "lengthPicker"
                minutes: SessionPromptModel.minutes
                start: SessionPromptModel.start
                onPicked: minutes => SessionPromptModel.setMinutes(minutes)
            }
        }

        Rectangle {
            width: parent.width
            visible: SessionPromptModel.preview.length > 0
            implicitHeight: previewColumn.implicitHeight + 1.5 * Theme.rem
            radius: Theme.radius
            color: Theme.surface2
            Column {
                id: previewColumn
                x: 0.75 * Theme.rem
                y: 0.75 * Theme.rem
                width: parent.width - 1.5 * Theme.rem
                spacing: 0.5 * Theme.rem
                BlockStrip {
                    width: parent.width
                    blocks: SessionPromptModel.preview
                    name: SessionPromptModel.previewName
                }
                Text {
                    objectName: "previewLine"
                    width: parent.width
                    text: SessionPromptModel.previewLine
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    color: Theme.textMuted
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Button {
                id: startButton
                objectName: "startSession"
                variant: "primary"
                size: "lg"
                iconName: "play"
                text: SessionPromptModel.startLabel
                enabled: !prompt.fresh || SessionPromptModel.focusKnown
                onClicked: prompt.begin(false)
            }
            StarterButton {
                visible: SessionPromptModel.showStarter
                minutes: SessionPromptModel.starterMinutes
                onClicked: prompt.begin(true)
            }
            Button {
                visible: prompt.fresh
                variant: "ghost"
                size: "lg"
                iconName: "sliders"
                text: Texts.t("session.adjust")
                onClicked: Router.navigate(SessionPromptModel.changePlan())
            }
        }
    }
}
