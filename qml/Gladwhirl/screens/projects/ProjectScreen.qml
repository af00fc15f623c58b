import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Gladwhirl

// One project: its name, where the user left off, its own tasks, its look, its rotation share
// and archiving. The name and the breadcrumb are copied from the project when the page opens and
// saved when their field is left (the breadcrumb also when the page goes).
PageLayout {
    id: screen
    implicitHeight: contentHeight

    Component.onCompleted: {
        ProjectModel.projectId = Router.params.id || ""
        ProjectModel.active = true
        screen.showName()
        note.text = ProjectModel.nextStep
    }

    // From its start: a name too long for the field would otherwise show only its end, where
    // the cursor lands.
    function showName() {
        nameField.text = ProjectModel.name
        nameField.cursorPosition = 0
    }
    Component.onDestruction: {
        ProjectModel.saveNextStep(note.text)
        ProjectModel.active = false
    }

    function saveNote() {
        if (ProjectModel.saveNextStep(note.text))
            savedMark.restart()
    }

    Column {
        width: parent.width
        visible: ProjectModel.found
        spacing: 1.5 * Theme.rem

        Button {
            variant: "ghost"
            size: "sm"
            iconName: "arrow-left"
            text: Texts.t("common.back")
            onClicked: Router.navigate("/projects")
        }

        Flow {
            width: parent.width
            spacing: 0.75 * Theme.rem
            RowLayout {
                width: Math.min(parent.width, Math.max(16 * Theme.rem, parent.width - startButton.width - parent.spacing))
                spacing: 0.75 * Theme.rem
                Text {
                    text: ProjectModel.icon
                    font.pixelSize: 2.25 * Theme.rem
                    color: Theme.text
                }
                T.TextField {
                    id: nameField
                    objectName: "projectNameField"
                    Layout.fillWidth: true
                    implicitHeight: contentHeight + topPadding + bottomPadding
                    topPadding: 0.25 * Theme.rem
                    bottomPadding: 0.25 * Theme.rem
                    font.family: Theme.fontDisplay
                    font.pixelSize: 1.875 * Theme.rem
                    font.weight: Font.DemiBold
                    color: Theme.text
                    selectionColor: Theme.tealSoft
                    selectedTextColor: Theme.text
                    selectByMouse: true
                    maximumLength: 2147483647 // Qt's 32,767 would cut a longer stored text
                    Accessible.name: Texts.t("projects.name")
                    onAccepted: screen.forceActiveFocus()
                    onActiveFocusChanged: {
                        if (activeFocus)
                            return
                        ProjectModel.rename(text)
                        screen.showName()
                    }
                    background: Rectangle {
                        color: "transparent"
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            visible: nameField.activeFocus
                            color: Theme.teal
                        }
                    }
                }
            }
            Button {
                id: startButton
                visible: !ProjectModel.archived
                variant: "primary"
                iconName: "play"
                text: Texts.t("projects.startBlock")
                onClicked: {
                    if (ProjectModel.startBlock())
                        Router.navigate("/focus")
                }
            }
        }

        Section {
            width: parent.width
            title: Texts.t("projects.nextStep")
            Textarea {
                id: note
                objectName: "projectNextStep"
                width: parent.width
                implicitHeight: Math.max(contentHeight, 3 * Theme.lineHeight * font.pixelSize) + topPadding + bottomPadding
                font.family: Theme.fontDisplay
                font.pixelSize: 1.25 * Theme.rem
                placeholderText: Texts.t("projects.nextStepPlaceholder")
                Accessible.name: Texts.t("projects.nextStep")
                onActiveFocusChanged: if (!activeFocus) screen.saveNote()
                Keys.onPressed: event => {
                    const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    if (enter && (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier))) {
                        event.accepted = true
                        screen.saveNote()
                    }
                }
            }
            Text {
                objectName: "nextStepHint"
                width: parent.width
                text: savedMark.running ? Texts.t("common.save") + " ✓" : Texts.t("projects.nextStepHint")
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Timer { id: savedMark; interval: 1500 }
            }
        }

        Section {
            width: parent.width
            title: Texts.t("projects.tasks")
            Input {
                id: addTask
                objectName: "projectAddTask"
                width: parent.width
                placeholderText: Texts.t("projects.addTask")
                Accessible.name: Texts.t("projects.addTask")
                onAccepted: {
                    if (ProjectModel.addTask(text))
                        clear()
                }
            }
            Text {
                width: parent.width
                visible: ProjectModel.tasks.count === 0
                text: Texts.t("projects.noTasks")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                color: Theme.textMuted
            }
            Column {
                width: parent.width
                visible: ProjectModel.tasks.count > 0
                spacing: 0.375 * Theme.rem
                Accessible.role: Accessible.List
                Accessible.name: Texts.t("projects.tasks")
                Repeater {
                    model: ProjectModel.tasks
                    delegate: ProjectTaskRow {
                        required property var model
                        width: parent.width
                        task: model
                    }
                }
            }
        }

        Section {
            width: parent.width
            title: Texts.t("projects.colour")
            ProjectLookPicker {
                width: parent.width
                colour: ProjectModel.colour
                icon: ProjectModel.icon
                onColourChosen: colour => ProjectModel.setColour(colour)
                onIconChosen: icon => ProjectModel.setIcon(icon)
            }
        }

        Section {
            width: parent.width
            title: Texts.t("projects.rotation")
            ChoiceGroup {
                width: Math.min(parent.width, 24 * Theme.rem)
                name: Texts.t("projects.rotation")
                value: ProjectModel.share
                model: [{ value: "less", label: Texts.t("projects.rotationLess") },
                        { value: "normal", label: Texts.t("projects.rotationNormal") },
                        { value: "more", label: Texts.t("projects.rotationMore") }]
                onActivated: value => ProjectModel.setShare(value)
            }
        }

        Button {
            objectName: "archiveProject"
            variant: ProjectModel.archived ? "secondary" : "ghost"
            iconName: ProjectModel.archived ? "restore" : "archive"
            text: Texts.t(ProjectModel.archived ? "projects.unarchive" : "projects.archive")
            onClicked: ProjectModel.setArchived(!ProjectModel.archived)
        }
    }
}
