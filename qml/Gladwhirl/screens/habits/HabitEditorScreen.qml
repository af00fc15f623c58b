import QtQuick
import QtQuick.Layouts
import Gladwhirl

// The habit editor at /habits/new and /habits/:id: a new habit starts from a library entry or
// from "Something else"; an existing one (also paused) opens with its own values. An id that
// names no habit edits a new one.
PageLayout {
    id: screen
    implicitHeight: contentHeight

    Component.onCompleted: HabitEditor.open(Router.params.id || "")

    function submit() {
        if (HabitEditor.save())
            Router.navigate("/habits")
    }

    Item {
        width: parent.width
        implicitHeight: back.implicitHeight
        Button {
            id: back
            objectName: "back"
            variant: "ghost"
            size: "sm"
            iconName: "arrow-left"
            text: Texts.t("common.back")
            onClicked: Router.navigate("/habits")
        }
    }

    PageHeader {
        width: parent.width
        title: HabitEditor.title
    }

    Section {
        visible: HabitEditor.isNew
        width: parent.width
        title: Texts.t("wizard.libraryTitle")
        Flow {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Repeater {
                model: HabitEditor.library
                delegate: HabitChip {
                    required property var modelData
                    objectName: "library-" + modelData.key
                    emoji: modelData.icon
                    toggles: true
                    text: modelData.name
                    chosen: HabitEditor.choice === modelData.key
                    onClicked: HabitEditor.choose(modelData.key)
                }
            }
            HabitChip {
                objectName: "library-custom"
                dashed: true
                toggles: true
                text: Texts.t("wizard.custom")
                chosen: HabitEditor.choice === "custom"
                onClicked: HabitEditor.choose("custom")
            }
        }
    }

    Loader {
        width: parent.width
        active: HabitEditor.formShown
        visible: active
        sourceComponent: HabitForm {
            roomy: screen.roomy
            onSubmitted: screen.submit()
        }
        // The first field takes the focus when the form appears.
        onLoaded: item.focusFirstField()
    }
}
