import QtQuick
import Gladwhirl

// Every setting the user may change, saved as soon as it changes, with the exports, the
// feature flags and the way back into the welcome tour.
PageLayout {
    id: screen
    implicitHeight: contentHeight
    readonly property var values: SettingsModel.settings

    Component.onCompleted: SettingsModel.active = true
    Component.onDestruction: SettingsModel.active = false

    PageHeader {
        width: parent.width
        title: Texts.t("settings.title")
        subtitle: Texts.t("settings.subtitle")
        helpTopic: "settingsTimer"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
    }

    Section {
        width: parent.width
        title: Texts.t("settings.timer")
        SettingsCard {
            SettingsRow {
                divided: false
                label: Texts.t("settings.blockLow")
                MinutesField { key: "blockMinutesLow"; label: Texts.t("settings.blockLow") }
            }
            SettingsRow {
                label: Texts.t("settings.blockMedium")
                MinutesField { key: "blockMinutesMedium"; label: Texts.t("settings.blockMedium") }
            }
            SettingsRow {
                label: Texts.t("settings.blockHigh")
                MinutesField { key: "blockMinutesHigh"; label: Texts.t("settings.blockHigh") }
            }
            SettingsRow {
                label: Texts.t("settings.extend")
                MinutesField { key: "extendMinutes"; label: Texts.t("settings.extend") }
            }
            SettingsRow {
                label: Texts.t("settings.cap")
                MinutesField { key: "blockCapMinutes"; label: Texts.t("settings.cap") }
            }
            SettingsRow {
                label: Texts.t("settings.wrapUp")
                MinutesField { key: "wrapUpMinutes"; label: Texts.t("settings.wrapUp") }
            }
            SettingsRow {
                label: Texts.t("settings.starter")
                hint: Texts.t("settings.starterHint")
                MinutesField { key: "starterMinutes"; label: Texts.t("settings.starter") }
            }
            SettingsRow {
                label: Texts.t("settings.quickTasks")
                hint: Texts.t("settings.quickTasksHint")
                MinutesField { key: "quickTasksMinutes"; label: Texts.t("settings.quickTasks") }
            }
            SettingsRow {
                label: Texts.t("settings.sessionGap")
                hint: Texts.t("settings.sessionGapHint")
                MinutesField { key: "sessionGapMinutes"; label: Texts.t("settings.sessionGap") }
            }
            SettingsRow {
                label: Texts.t("settings.showNumbers")
                hint: Texts.t("settings.showNumbersHint")
                SettingSwitch { key: "showTimerNumbers"; label: Texts.t("settings.showNumbers") }
            }
            SettingsRow {
                label: Texts.t("settings.miniOnStart")
                SettingSwitch { key: "openMiniTimerOnStart"; label: Texts.t("settings.miniOnStart") }
            }
            SettingsRow {
                visible: SettingsModel.offersCloseToTaskbar
                height: visible ? implicitHeight : 0
                label: Texts.t("settings.closeToTaskbar")
                hint: Texts.t("settings.closeToTaskbarHint")
                SettingSwitch { key: "closeToTaskbar"; label: Texts.t("settings.closeToTaskbar") }
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("settings.day")
        SettingsCard {
            SettingsRow {
                divided: false
                label: Texts.t("settings.workStart")
                TimeField { key: "workStart"; label: Texts.t("settings.workStart") }
            }
            SettingsRow {
                label: Texts.t("settings.workEnd")
                TimeField { key: "workEnd"; label: Texts.t("settings.workEnd") }
            }
            SettingsRow {
                label: Texts.t("settings.lunch")
                SettingSwitch { key: "lunchEnabled"; label: Texts.t("settings.lunch") }
            }
            SettingsRow {
                visible: screen.values.lunchEnabled === true
                height: visible ? implicitHeight : 0
                label: Texts.t("settings.lunchStart")
                TimeField { key: "lunchStart"; label: Texts.t("settings.lunchStart") }
            }
            SettingsRow {
                visible: screen.values.lunchEnabled === true
                height: visible ? implicitHeight : 0
                label: Texts.t("settings.lunchMinutes")
                MinutesField { key: "lunchMinutes"; label: Texts.t("settings.lunchMinutes") }
            }
            SettingsRow {
                label: Texts.t("settings.focusPerDay")
                ChoiceGroup {
                    objectName: "choice_focusProjectsPerDay"
                    width: 10 * Theme.rem
                    name: Texts.t("settings.focusPerDay")
                    model: [1, 2, 3].map(n => ({ value: n, label: String(n) }))
                    value: screen.values.focusProjectsPerDay
                    onActivated: chosen => SettingsModel.save("focusProjectsPerDay", chosen)
                }
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("settings.feel")
        SettingsCard {
            SettingsRow {
                divided: false
                label: Texts.t("settings.sounds")
                SettingSwitch { key: "soundsEnabled"; label: Texts.t("settings.sounds") }
            }
            SettingsRow {
                visible: screen.values.soundsEnabled === true
                height: visible ? implicitHeight : 0
                label: Texts.t("settings.volume")
                VolumeSlider {
                    key: "soundVolume"
                    label: Texts.t("settings.volume")
                    from: 0
                    onReleased: SettingsModel.playSuccess()
                }
            }
            SettingsRow {
                label: Texts.t("settings.focusSound")
                hint: Texts.t("settings.focusSoundHint")
                SettingSwitch { key: "focusSound"; label: Texts.t("settings.focusSound") }
            }
            SettingsRow {
                visible: screen.values.focusSound === true
                height: visible ? implicitHeight : 0
                label: Texts.t("settings.focusSoundKind")
                ChoiceGroup {
                    objectName: "choice_focusSoundKind"
                    width: 14 * Theme.rem
                    name: Texts.t("settings.focusSoundKind")
                    model: [
                        { value: "pink", label: Texts.t("focus.soundPink"), hint: Texts.t("settings.pinkHint") },
                        { value: "white", label: Texts.t("focus.soundWhite"), hint: Texts.t("settings.whiteHint") }
                    ]
                    value: screen.values.focusSoundKind
                    onActivated: chosen => SettingsModel.save("focusSoundKind", chosen)
                }
            }
            SettingsRow {
                visible: screen.values.focusSound === true
                height: visible ? implicitHeight : 0
                label: Texts.t("settings.focusSoundVolume")
                VolumeSlider {
                    key: "focusSoundVolume"
                    label: Texts.t("settings.focusSoundVolume")
                    from: 0.05
                }
            }
            SettingsRow {
                label: Texts.t("settings.mascot")
                hint: Texts.t("settings.mascotHint")
                SettingSwitch { key: "mascotEnabled"; label: Texts.t("settings.mascot") }
            }
            SettingsRow {
                label: Texts.t("settings.notifications")
                SettingSwitch { key: "notificationsEnabled"; label: Texts.t("settings.notifications") }
            }
            SettingsRow {
                label: Texts.t("settings.motion")
                ChoiceGroup {
                    width: 18 * Theme.rem
                    name: Texts.t("settings.motion")
                    model: [
                        { value: "system", label: Texts.t("settings.motionSystem") },
                        { value: "reduced", label: Texts.t("settings.motionReduced") },
                        { value: "full", label: Texts.t("settings.motionFull") }
                    ]
                    value: screen.values.motion
                    onActivated: chosen => SettingsModel.save("motion", chosen)
                }
            }
            SettingsRow {
                label: Texts.t("settings.theme")
                ChoiceGroup {
                    width: 18 * Theme.rem
                    name: Texts.t("settings.theme")
                    model: [
                        { value: "system", label: Texts.t("settings.themeSystem") },
                        { value: "light", label: Texts.t("settings.themeLight") },
                        { value: "dark", label: Texts.t("settings.themeDark") }
                    ]
                    value: screen.values.theme
                    onActivated: chosen => SettingsModel.save("theme", chosen)
                }
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("settings.shortcuts")
        hint: SettingsModel.hotkeyHint
        SettingsCard {
            SettingsRow {
                divided: false
                label: SettingsModel.wording.hotkeyCapture
                HotkeyField { key: "hotkeyCapture"; label: SettingsModel.wording.hotkeyCapture }
            }
            SettingsRow {
                label: SettingsModel.wording.hotkeyStartPause
                HotkeyField { key: "hotkeyStartPause"; label: SettingsModel.wording.hotkeyStartPause }
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("settings.data")
        hint: SettingsModel.wording.dataBody
        Flow {
            width: parent.width
            spacing: 0.5 * Theme.rem
            ExportButton { kind: "json"; label: Texts.t("settings.exportJson") }
            ExportButton { kind: "csv"; label: Texts.t("settings.exportCsv") }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("settings.advanced")
        SettingsCard {
            Repeater {
                model: SettingsModel.flags
                SettingsRow {
                    required property var modelData
                    required property int index
                    width: parent ? parent.width : 0
                    divided: index > 0
                    label: modelData.label
                    Switch {
                        objectName: "flag_" + modelData.name
                        checked: modelData.on
                        Accessible.name: modelData.label
                        onToggled: SettingsModel.setFlag(modelData.name, checked)
                    }
                }
            }
        }
        Button {
            objectName: "replayTour"
            variant: "ghost"
            text: Texts.t("settings.replayOnboarding")
            onClicked: {
                if (SettingsModel.replayTour())
                    Router.navigate("/onboarding")
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("settings.about")
        Column {
            width: parent.width
            spacing: 0.25 * Theme.rem
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: [Texts.t("app.name"), Texts.t("settings.version", { version: SettingsModel.version }),
                       Texts.t("app.tagline")].join(" · ")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                color: Theme.textMuted
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: Texts.t("settings.honesty")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.smallSize
                color: Theme.textMuted
            }
        }
    }
}
