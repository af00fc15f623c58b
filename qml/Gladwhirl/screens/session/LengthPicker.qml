import QtQuick
import Gladwhirl

// How long a session is: a preset, a typed length (50, 1:15, 1h 30m) or an end time. The caller
// gives the minutes and the start and hears `picked` with clamped whole minutes.
Column {
    id: picker
    property int minutes: 60
    property real start: 0
    signal picked(int minutes)

    readonly property alias state: pickerState

    spacing: 0.75 * Theme.rem

    LengthPickerState {
        id: pickerState
        minutes: picker.minutes
        start: picker.start
        onPicked: minutes => picker.picked(minutes)
    }

    // Presets, then Custom and Until…: one radio group. The list never changes, so its chips
    // (and the focus on one) survive a choice.
    readonly property var chips: pickerState.presets.map(p => ({ key: "preset-" + p.minutes,
                                                                 label: p.label, icon: "" }))
        .concat([{ key: "custom", label: Texts.t("session.custom"), icon: "pencil" },
                 { key: "until", label: Texts.t("session.until"), icon: "clock" }])
    readonly property string checkedKey: pickerState.mode === "preset"
                                         ? "preset-" + pickerState.minutes : pickerState.mode

    function choose(key) {
        if (key === "custom")
            pickerState.chooseCustom()
        else if (key === "until")
            pickerState.chooseUntil()
        else
            pickerState.choosePreset(Number(key.slice("preset-".length)))
    }

    Flow {
        id: chipRow
        width: parent.width
        spacing: 0.5 * Theme.rem
        Accessible.role: Accessible.Grouping
        Accessible.name: Texts.t("session.howLong")
        Repeater {
            id: chipRepeater
            model: picker.chips
            delegate: RadioOption {
                id: chip
                required property var modelData
                required property int index
                objectName: "chip-" + modelData.key
                selected: modelData.key === picker.checkedKey
                // With nothing checked (a preset mode on a length that is no preset) the first
                // chip keeps the tab stop.
                activeFocusOnTab: selected
                                  || (index === 0 && !picker.chips.some(c => c.key === picker.checkedKey))
                text: modelData.label
                leftPadding: 0.875 * Theme.rem
                rightPadding: 0.875 * Theme.rem
                topPadding: 0.5 * Theme.rem
                bottomPadding: 0.5 * Theme.rem
                onClicked: picker.choose(modelData.key)
                onStepped: step => {
                    const next = (index + step + chipRepeater.count) % chipRepeater.count
                    chipRepeater.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
                    picker.choose(picker.chips[next].key)
                }
                contentItem: Row {
                    spacing: 0.375 * Theme.rem
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: chip.modelData.icon.length > 0
                        name: chip.modelData.icon
                        size: 16
                        color: label.color
                    }
                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.text
                        font.family: Theme.fontBody
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.DemiBold
                        color: chip.selected ? Theme.text : Theme.textMuted
                    }
                }
                background: Rectangle {
                    radius: Theme.radius
                    color: chip.selected ? Theme.coralSoft : chip.hovered ? Theme.surface2 : Theme.surface
                    border.width: 1
                    border.color: chip.selected ? Theme.coral : Theme.border
                    FocusRing { target: chip }
                }
            }
        }
    }

    Loader {
        width: parent.width
        active: pickerState.mode === "custom"
        visible: active
        sourceComponent: Row {
            spacing: 0.75 * Theme.rem
            FieldLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.t("session.customLabel")
            }
            Input {
                objectName: "customLength"
                width: 11 * Theme.rem
                text: pickerState.customText
                invalid: pickerState.customInvalid
                placeholderText: Texts.t("session.customPlaceholder")
                Accessible.name: Texts.t("session.customLabel")
                Accessible.description: pickerState.statusLine
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextEdited: pickerState.setCustomText(text)
                Component.onCompleted: if (pickerState.focusOnShow) forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    Loader {
        width: parent.width
        active: pickerState.mode === "until"
        visible: active
        sourceComponent: Row {
            spacing: 0.75 * Theme.rem
            FieldLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.t("session.untilLabel")
            }
            Input {
                objectName: "untilTime"
                width: 8 * Theme.rem
                text: pickerState.untilTime
                Accessible.name: Texts.t("session.untilLabel")
                inputMethodHints: Qt.ImhTime
                validator: RegularExpressionValidator { regularExpression: /\d{0,2}(:\d{0,2})?/ }
                onTextEdited: pickerState.setUntilTime(text)
                Component.onCompleted: if (pickerState.focusOnShow) forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    FieldNote {
        objectName: "lengthStatus"
        width: parent.width
        text: pickerState.statusLine
    }
}
