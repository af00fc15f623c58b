import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Gladwhirl

// One one-off task: its tick, title and details, and for an open task its controls (do it
// next while a session runs, how soon, moving within its group, the inline editor) and the
// nudge for a task left waiting. `task` holds a task row's fields (taskRows in C++); the
// neighbours it names enable moving.
Rectangle {
    id: row
    property var task: ({})
    property bool showUrgency: true
    property bool sessionLive: false
    property bool editorOpen: false
    // Its urgency is being chosen from the keyboard focus: the focus should follow the task.
    signal urgencyChosen(string taskId, int reason)

    function focusUrgency(reason) {
        urgency.item.forceActiveFocus(reason)
    }

    readonly property bool open: !task.done
    readonly property bool narrow: Window.width > 0 && Window.width < 640

    implicitHeight: column.implicitHeight + Theme.rem
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    opacity: task.done ? 0.7 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: task.title || ""

    Column {
        id: column
        x: 0.75 * Theme.rem
        y: 0.5 * Theme.rem
        width: parent.width - 1.5 * Theme.rem
        spacing: 0.5 * Theme.rem

        // In a narrow window the controls go under the title, which keeps the width to wrap in.
        GridLayout {
            width: parent.width
            columns: 3
            columnSpacing: 0.75 * Theme.rem
            rowSpacing: 0.5 * Theme.rem

            // Qt 6.4 reads a button as a check box only while it is checkable; the task's state
            // is the store's, so a click never ticks the box by itself.
            T.CheckBox {
                id: tick
                indicator: null
                nextCheckState: () => checkState
                Layout.row: 0
                Layout.column: 0
                objectName: "taskTick"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                implicitWidth: 1.25 * Theme.rem
                implicitHeight: 1.25 * Theme.rem
                focusPolicy: Qt.StrongFocus
                EnterKey.clicks: true
                checked: !!row.task.done
                Accessible.role: Accessible.CheckBox
                Accessible.name: row.task.doneName || ""
                Accessible.checkable: true
                Accessible.checked: checked
                Accessible.onPressAction: tick.clicked()
                Accessible.onToggleAction: tick.clicked()
                onClicked: TaskActions.setDone(row.task.id, !row.task.done)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    radius: 4
                    color: tick.checked ? Theme.teal : Theme.surface
                    border.width: 2
                    border.color: Theme.teal
                    Icon {
                        anchors.centerIn: parent
                        visible: tick.checked
                        name: "check"
                        size: 14
                        color: Theme.surface
                    }
                    FocusRing { target: tick }
                }
            }

            Column {
                Layout.row: 0
                Layout.column: 1
                Layout.fillWidth: true
                TitleText {
                    width: parent.width
                    text: row.task.title || ""
                    wrapMode: Text.WrapAnywhere
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.DemiBold
                    font.strikeout: !!row.task.done
                    color: row.task.done ? Theme.textMuted : Theme.text
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: row.task.detail || ""
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.extraSmallSize
                    color: Theme.textMuted
                }
            }

            Row {
                visible: row.open
                Layout.row: row.narrow ? 1 : 0
                Layout.column: row.narrow ? 1 : 2
                Layout.alignment: Qt.AlignTop
                spacing: 0.25 * Theme.rem
                component IconAction: Button {
                    variant: "ghost"
                    size: "icon"
                    implicitHeight: 2 * Theme.rem
                    iconSize: 16
                }
                // A long list holds many rows: what a row does not show is not made.
                Loader {
                    active: row.sessionLive
                    visible: active
                    sourceComponent: Button {
                        variant: "ghost"
                        size: "sm"
                        iconName: "bolt"
                        text: row.narrow ? "" : Texts.t("tasks.doNext")
                        toolTip: Texts.t("tasks.doNextHint")
                        Accessible.name: Texts.t("tasks.doNext")
                        onClicked: TaskActions.doNext(row.task.id)
                    }
                }
                Loader {
                    id: urgency
                    active: row.showUrgency
                    visible: active
                    sourceComponent: ProjectPicker {
                        objectName: "taskUrgency"
                        width: 6.5 * Theme.rem
                        name: row.task.urgencyName || ""
                        model: [{ id: "today", label: Texts.t("tasks.urgency.today") },
                                { id: "soon", label: Texts.t("tasks.urgency.soon") },
                                { id: "later", label: Texts.t("tasks.urgency.later") }]
                        startId: row.task.urgency || "today"
                        onActivated: {
                            // Asked first: the task may move to another group, whose new row
                            // then takes the focus, and this row is gone before setUrgency
                            // returns.
                            if (activeFocus)
                                row.urgencyChosen(row.task.id, focusReason)
                            TaskActions.setUrgency(row.task.id, currentValue)
                        }
                    }
                }
                IconAction {
                    visible: !!row.task.aboveId
                    iconName: "chevron-up"
                    text: row.task.moveUpName || ""
                    onClicked: TaskActions.move(row.task.id, row.task.aboveId)
                }
                IconAction {
                    visible: !!row.task.belowId
                    iconName: "chevron-down"
                    text: row.task.moveDownName || ""
                    onClicked: TaskActions.move(row.task.id, row.task.belowId)
                }
                IconAction {
                    objectName: "editTask"
                    iconName: "pencil"
                    text: row.task.editName || ""
                    checkable: true
                    checked: row.editorOpen
                    Accessible.checkable: true
                    Accessible.checked: row.editorOpen
                    onClicked: row.editorOpen = !row.editorOpen
                }
            }
        }

        Loader {
            width: parent.width
            active: row.open && !!row.task.nudge && !row.editorOpen
            visible: active
            sourceComponent: nudgeBox
        }

        Loader {
            width: parent.width
            active: row.open && row.editorOpen
            visible: active
            sourceComponent: editor
        }
    }

    Component {
        id: nudgeBox
        Rectangle {
            implicitHeight: nudge.implicitHeight + Theme.rem
            radius: Theme.radiusSmall
            color: Theme.surface2
            Column {
                id: nudge
                x: 0.75 * Theme.rem
                y: 0.5 * Theme.rem
                width: parent.width - 1.5 * Theme.rem
                spacing: 0.25 * Theme.rem
                Text {
                    width: parent.width
                    text: Texts.t("tasks.nudge")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    color: Theme.text
                }
                Flow {
                    width: parent.width
                    spacing: 0.25 * Theme.rem
                    Button {
                        variant: "ghost"; size: "sm"; text: Texts.t("tasks.nudgeToday")
                        onClicked: TaskActions.setUrgency(row.task.id, "today")
                    }
                    Button {
                        variant: "ghost"; size: "sm"; text: Texts.t("tasks.nudgeLater")
                        onClicked: TaskActions.setUrgency(row.task.id, "later")
                    }
                    Button {
                        variant: "ghost"; size: "sm"; text: Texts.t("tasks.letGo")
                        onClicked: TaskActions.letGo(row.task.id)
                    }
                }
            }
        }
    }

    Component {
        id: editor
        Column {
            id: edit
            property string size: row.task.size
            spacing: 0.5 * Theme.rem
            topPadding: 0.5 * Theme.rem

            function save() {
                if (!due.complete) {
                    due.tell()
                    return
                }
                if (TaskActions.save(row.task.id, title.text, edit.size, due.text))
                    row.editorOpen = false
            }

            Rectangle { width: parent.width; height: 1; color: Theme.border }
            Input {
                id: title
                width: parent.width
                text: row.task.title
                Accessible.name: Texts.t("tasks.addLabel")
                Component.onCompleted: forceActiveFocus()
                onAccepted: edit.save()
            }
            Flow {
                width: parent.width
                spacing: 0.75 * Theme.rem
                SegmentedChoice {
                    name: Texts.t("tasks.sizeLabel")
                    value: edit.size
                    model: [{ value: "quick", label: Texts.t("tasks.size.quick") },
                            { value: "block", label: Texts.t("tasks.size.block") }]
                    onActivated: value => edit.size = value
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
                        text: row.task.dueDate
                        Accessible.name: Texts.t("tasks.dueLabel")
                        onAccepted: edit.save()
                    }
                }
            }
            Item {
                width: parent.width
                implicitHeight: saveButton.implicitHeight
                Row {
                    spacing: 0.5 * Theme.rem
                    Button {
                        id: saveButton
                        variant: "primary"; size: "sm"; text: Texts.t("common.save")
                        onClicked: edit.save()
                    }
                    Button {
                        variant: "ghost"; size: "sm"; text: Texts.t("common.cancel")
                        onClicked: row.editorOpen = false
                    }
                }
                Button {
                    anchors.right: parent.right
                    variant: "ghost"; size: "sm"; iconName: "x"; text: Texts.t("tasks.letGo")
                    onClicked: TaskActions.letGo(row.task.id)
                }
            }
        }
    }
}
