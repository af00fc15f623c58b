import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// The one-line box that parks a thought or makes it a task for today. The owner gives the
// project chips, a save function (text, projectId, asTask) → true when stored, and a reset key;
// every change of the key starts the form afresh. `done` asks the owner to close it.
Item {
    id: form
    property var projects: []
    property var save: (text, projectId, asTask) => false
    property int resetKey: 0
    // Why the last save failed, shown under the chips.
    property string errorText: ""
    signal done()

    property string chosenProject: ""
    property bool asTask: false
    property bool saved: false
    property int savedCount: 0
    readonly property alias field: field
    // How long "Parked!" shows before the form is done.
    readonly property int savedMs: 450

    implicitWidth: 35 * Theme.rem
    implicitHeight: box.height

    onResetKeyChanged: reset()
    Component.onCompleted: field.forceActiveFocus()

    function reset() {
        savedWait.stop()
        field.text = ""
        chosenProject = ""
        asTask = false
        saved = false
        field.forceActiveFocus()
    }

    function submit() {
        const text = field.text.trim()
        if (text.length === 0) {
            done()
            return
        }
        // A refused save keeps the text for another try; the owner says why.
        if (!save(text, asTask ? "" : chosenProject, asTask))
            return
        field.text = ""
        saved = true
        savedCount += 1
        savedWait.restart()
    }

    Timer {
        id: savedWait
        interval: form.savedMs
        onTriggered: {
            form.saved = false
            form.done()
        }
    }

    SoftShadow { anchors.fill: box; cornerRadius: Theme.radius }
    Rectangle {
        id: box
        width: form.width
        height: rows.implicitHeight + 2 * 0.75 * Theme.rem
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        Column {
            id: rows
            x: 0.75 * Theme.rem
            y: 0.75 * Theme.rem
            width: parent.width - 2 * x
            spacing: 0.5 * Theme.rem

            Row {
                width: parent.width
                spacing: 0.75 * Theme.rem
                Mascot {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 36
                    pose: form.saved ? "nod" : "idle"
                    replayKey: form.savedCount
                }
                T.TextField {
                    id: field
                    objectName: "gw-capture"
                    width: parent.width - 36 - parent.spacing
                    height: 2.5 * Theme.rem
                    verticalAlignment: TextInput.AlignVCenter
                    padding: 0
                    font.family: Theme.fontBody
                    font.pixelSize: 1.125 * Theme.rem
                    color: Theme.text
                    selectionColor: Theme.tealSoft
                    selectedTextColor: Theme.text
                    selectByMouse: true
                    maximumLength: 2147483647 // Qt's 32,767 would cut a longer stored text
                    readOnly: form.saved
                    placeholderText: Texts.t("capture.placeholder")
                    Accessible.name: Texts.t("capture.label")
                    Accessible.description: placeholderText

                    Keys.onReturnPressed: event => { event.accepted = true; form.submit() }
                    Keys.onEnterPressed: event => { event.accepted = true; form.submit() }
                    Keys.onEscapePressed: event => { event.accepted = true; form.done() }

                    FieldPlaceholder {
                        anchors.fill: parent
                        text: form.saved ? Texts.t("capture.saved") : field.placeholderText
                        font: field.font
                        color: form.saved ? Theme.text
                                          : Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.7)
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        visible: form.saved || (!field.length && !field.preeditText)
                    }
                }
            }

            Flickable {
                id: chips
                x: 3 * Theme.rem
                width: parent.width - x
                height: chipRow.implicitHeight
                contentWidth: chipRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: chipRow
                    spacing: 0.375 * Theme.rem
                    CaptureChip {
                        objectName: "asTaskChip"
                        text: "✅ " + Texts.t("capture.asTask")
                        on: form.asTask
                        Accessible.role: Accessible.Button
                        Accessible.checkable: true
                        Accessible.checked: form.asTask
                        Accessible.name: Texts.t("capture.asTask")
                        onClicked: {
                            form.asTask = !form.asTask
                            field.forceActiveFocus()
                        }
                    }
                    Row {
                        objectName: "projectChips"
                        visible: !form.asTask && form.projects.length > 0
                        spacing: chipRow.spacing
                        Accessible.role: Accessible.Grouping
                        Accessible.name: Texts.t("parking.tag")
                        Repeater {
                            model: form.projects
                            ProjectChip {
                                required property var modelData
                                text: modelData.icon + " " + modelData.name
                                checked: form.chosenProject === modelData.id
                                // The click has already turned it on or off.
                                onClicked: {
                                    form.chosenProject = checked ? modelData.id : ""
                                    field.forceActiveFocus()
                                }
                            }
                        }
                    }
                }
            }

            Text {
                width: parent.width
                visible: form.errorText.length > 0
                text: form.errorText
                elide: Text.ElideRight
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                color: Theme.coralStrong
                Accessible.role: Accessible.AlertMessage
            }
        }
    }
}
