import QtQuick
import QtQuick.Layouts
import Gladwhirl

// The habit editor's form: the plan as a sentence with its live preview, then the name, emoji,
// timing and length, then the buttons. Values live in HabitEditor.
Column {
    id: form
    property bool roomy: true
    signal submitted()

    spacing: 1.5 * Theme.rem

    function focusFirstField() { anchorField.input.forceActiveFocus() }

    Card {
        width: parent.width
        contentItem: Column {
            spacing: Theme.rem
            // Side by side in wide windows.
            Grid {
                id: planRow
                width: parent.width
                columns: form.roomy ? 2 : 1
                columnSpacing: Theme.rem
                rowSpacing: Theme.rem
                readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
                EditorField {
                    id: anchorField
                    width: planRow.cellWidth
                    label: Texts.t("wizard.anchorLabel")
                    placeholderText: Texts.t("wizard.anchorPlaceholder")
                    field: "anchor"
                    onSubmitted: form.submitted()
                }
                EditorField {
                    width: planRow.cellWidth
                    label: Texts.t("wizard.actionLabel")
                    placeholderText: Texts.t("wizard.actionPlaceholder")
                    field: "fullVersion"
                    onSubmitted: form.submitted()
                }
            }
            EditorField {
                width: parent.width
                label: Texts.t("wizard.tinyLabel")
                placeholderText: Texts.t("wizard.tinyPlaceholder")
                field: "tinyVersion"
                onSubmitted: form.submitted()
            }
            Rectangle {
                width: parent.width
                implicitHeight: preview.implicitHeight + 1.5 * Theme.rem
                radius: Theme.radius
                color: Theme.tealSoft
                Text {
                    id: preview
                    objectName: "preview"
                    x: Theme.rem
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.rem
                    text: HabitEditor.preview
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontDisplay
                    font.pixelSize: 1.125 * Theme.rem
                    color: Theme.text
                }
            }
        }
    }

    Card {
        width: parent.width
        contentItem: Column {
            spacing: Theme.rem
            RowLayout {
                width: parent.width
                spacing: Theme.rem
                EditorField {
                    Layout.fillWidth: true
                    label: Texts.t("wizard.nameLabel")
                    placeholderText: Texts.t("wizard.namePlaceholder")
                    field: "name"
                    onSubmitted: form.submitted()
                }
                EditorField {
                    Layout.preferredWidth: 5 * Theme.rem
                    label: Texts.t("wizard.iconLabel")
                    field: "icon"
                    input.horizontalAlignment: TextInput.AlignHCenter
                    // At most four UTF-16 code units: one emoji, modifiers included.
                    input.maximumLength: 4
                    onSubmitted: form.submitted()
                }
            }
            Column {
                width: parent.width
                spacing: 0.375 * Theme.rem
                FieldLabel {
                    width: parent.width
                    text: Texts.t("wizard.typeLabel")
                }
                ChoiceGroup {
                    objectName: "type"
                    width: parent.width
                    name: Texts.t("wizard.typeLabel")
                    value: HabitEditor.type
                    model: [
                        { value: "floating", label: Texts.t("wizard.typeFloating"), hint: Texts.t("wizard.typeFloatingHint") },
                        { value: "fixed", label: Texts.t("wizard.typeFixed"), hint: Texts.t("wizard.typeFixedHint") }
                    ]
                    onActivated: chosen => HabitEditor.setField("type", chosen)
                }
            }
            EditorField {
                visible: HabitEditor.type === "fixed"
                width: Math.min(parent.width, 10 * Theme.rem)
                label: Texts.t("wizard.timeLabel")
                field: "fixedTime"
                form: "time"
                input.maximumLength: 5
                onSubmitted: form.submitted()
            }
            EditorField {
                width: Math.min(parent.width, 10 * Theme.rem)
                label: Texts.t("wizard.minutesLabel")
                field: "minutes"
                input.maximumLength: 3
                input.inputMethodHints: Qt.ImhDigitsOnly
                onSubmitted: form.submitted()
            }
        }
    }

    Flow {
        width: parent.width
        spacing: 0.75 * Theme.rem
        Button {
            objectName: "save"
            variant: "primary"
            size: "lg"
            enabled: HabitEditor.canSave
            text: Texts.t("wizard.save")
            onClicked: form.submitted()
        }
        Button {
            objectName: "pause"
            visible: !HabitEditor.isNew
            variant: "secondary"
            size: "lg"
            text: HabitEditor.pauseLabel
            onClicked: if (HabitEditor.togglePause()) Router.navigate("/habits")
        }
        Button {
            objectName: "remove"
            visible: !HabitEditor.isNew
            variant: "ghost"
            size: "lg"
            text: Texts.t("wizard.delete")
            onClicked: if (HabitEditor.remove()) Router.navigate("/habits")
        }
    }
}
