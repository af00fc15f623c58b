import QtQuick
import QtQuick.Layouts
import Gladwhirl

// Adds a one-off task. The compact form (Today) is the title alone and always adds a quick task
// for today; the full form also asks how soon, the size and a due date. A failed add keeps what
// was typed.
Column {
    id: form
    property bool compact: false
    property string defaultUrgency: "today"

    property string urgency: defaultUrgency
    property string size: "quick"
    // The due date field of the full form; the compact one has none.
    readonly property Item due: details.item ? details.item.due : null

    spacing: 0.75 * Theme.rem

    function submit() {
        if (due && !due.complete) {
            due.tell()
            return
        }
        const added = compact ? TaskActions.create(title.text, "today", "quick", "")
                              : TaskActions.create(title.text, urgency, size, due.text)
        if (!added)
            return
        title.clear()
        if (due)
            due.clear()
        size = "quick"
    }

    RowLayout {
        width: parent.width
        spacing: 0.5 * Theme.rem
        Input {
            id: title
            objectName: "taskTitle"
            Layout.fillWidth: true
            placeholderText: Texts.t(form.compact ? "tasks.addTodayPlaceholder" : "tasks.addPlaceholder")
            Accessible.name: Texts.t("tasks.addLabel")
            onAccepted: form.submit()
        }
        Button {
            objectName: "addTask"
            variant: form.compact ? "secondary" : "primary"
            iconName: "plus"
            text: Texts.t("tasks.add")
            enabled: title.text.trim().length > 0 && (!form.due || form.due.complete)
            onClicked: form.submit()
        }
    }

    // The compact form asks for the title alone, so it never makes the rest.
    Loader {
        id: details
        width: parent.width
        active: !form.compact
        visible: active
        sourceComponent: detailsForm
    }

    Component {
        id: detailsForm
        Flow {
            id: fields
            readonly property alias due: due
            function submit() { form.submit() }
            spacing: 0.75 * Theme.rem
            SegmentedChoice {
                name: Texts.t("tasks.urgencyLabel")
                value: form.urgency
                model: [{ value: "today", label: Texts.t("tasks.urgency.today") },
                        { value: "soon", label: Texts.t("tasks.urgency.soon") },
                        { value: "later", label: Texts.t("tasks.urgency.later") }]
                onActivated: value => form.urgency = value
            }
            SegmentedChoice {
                name: Texts.t("tasks.sizeLabel")
                value: form.size
                model: [{ value: "quick", label: Texts.t("tasks.size.quick") },
                        { value: "block", label: Texts.t("tasks.size.block") }]
                onActivated: value => form.size = value
            }
            Row {
                spacing: 0.5 * Theme.rem
                FieldLabel {
                    // Beside the field, not the line that may show under it.
                    y: (due.input.height - height) / 2
                    text: Texts.t("tasks.dueLabel")
                }
                DueDateField {
                    id: due
                    input.objectName: "taskDue"
                    // Its own `form` (the kind of text it reads) hides the form's id here.
                    noteWidth: Math.max(width, fields.width - parent.x - x)
                    Accessible.name: Texts.t("tasks.dueLabel")
                    onAccepted: fields.submit()
                }
            }
        }
    }
}
