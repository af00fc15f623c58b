import QtQuick
import Gladwhirl

// Every shared control in each variant, size and state, for looking at the look.
Rectangle {
    id: gallery
    readonly property var variants: ["primary", "secondary", "soft", "teal", "ghost"]
    readonly property var states: ["hover", "pressed", "focus"]
    readonly property var icons: ["house", "calendar-check", "folder-kanban", "square-check-big",
        "sprout", "calendar-days", "square-parking", "sparkles", "settings", "lifebuoy",
        "message-plus", "folder-open", "chevron-down", "circle-help", "timer", "play", "pause",
        "plus", "x", "check"]

    implicitWidth: 1100
    implicitHeight: page.implicitHeight + 2 * Theme.rem
    color: Theme.bg

    component Caption: Text {
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        color: Theme.textMuted
    }

    Column {
        id: page
        x: 2 * Theme.rem
        y: Theme.rem
        width: parent.width - 4 * Theme.rem
        spacing: 1.5 * Theme.rem

        PageHeader {
            width: parent.width
            title: "Controls"
            subtitle: "Every variant, size and state"
            helpTopic: "plan"
            Button { variant: "primary"; size: "sm"; iconName: "plus"; text: "New" }
            Button { size: "sm"; text: "Export" }
        }

        Section {
            width: parent.width
            title: "Buttons"
            hint: "sm, md, lg, icon; then md hovered, pressed, keyboard focus and disabled"
            actions: [Button { size: "sm"; variant: "ghost"; text: "Action" }]

            Repeater {
                model: gallery.variants
                delegate: Row {
                    id: variantRow
                    required property string modelData
                    spacing: Theme.rem
                    Caption { width: 4 * Theme.rem; text: variantRow.modelData; anchors.verticalCenter: parent.verticalCenter }
                    Repeater {
                        model: ["sm", "md", "lg", "icon"]
                        delegate: Button {
                            required property string modelData
                            anchors.verticalCenter: parent.verticalCenter
                            variant: variantRow.modelData
                            size: modelData
                            iconName: modelData === "icon" ? "play" : ""
                            text: modelData === "icon" ? "Play" : "Start " + modelData
                        }
                    }
                    Repeater {
                        model: gallery.states
                        delegate: Button {
                            required property string modelData
                            anchors.verticalCenter: parent.verticalCenter
                            variant: variantRow.modelData
                            iconName: "check"
                            previewState: modelData
                            text: modelData
                        }
                    }
                    Button {
                        anchors.verticalCenter: parent.verticalCenter
                        variant: variantRow.modelData
                        enabled: false
                        text: "disabled"
                    }
                }
            }
        }

        Row {
            spacing: 2 * Theme.rem
            Section {
                width: 24 * Theme.rem
                title: "Fields"
                FieldLabel { text: "Task" }
                Input { width: parent.width; placeholderText: "e.g. Renew passport" }
                Input { width: parent.width; text: "Focused input"; focus: true }
                Textarea { width: parent.width; text: "A text area\nwith two lines" }
                Textarea { width: parent.width; placeholderText: "Park a thought…" }
            }
            Section {
                width: 24 * Theme.rem
                title: "Switches and key caps"
                Row {
                    spacing: Theme.rem
                    Switch { text: "Off" }
                    Switch { text: "On"; checked: true }
                    Switch { text: "Focus"; checked: true; previewState: "focus" }
                    Switch { text: "Disabled"; enabled: false }
                }
                Row {
                    spacing: 0.5 * Theme.rem
                    KeyCap { text: "Ctrl" }
                    KeyCap { text: "K" }
                    KeyCap { text: "?" }
                    KeyCap { text: "F1" }
                    KeyCap { text: "Ctrl+Shift+Space" }
                }
                Card {
                    width: parent.width
                    Text {
                        text: "A card: surface, border, soft shadow, 1 rem corners."
                        width: parent.width
                        wrapMode: Text.Wrap
                        font.family: Theme.fontBody
                        font.pixelSize: Theme.bodySize
                        color: Theme.text
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 0.5 * Theme.rem
                    Repeater {
                        model: gallery.icons
                        delegate: Icon {
                            required property string modelData
                            name: modelData
                            size: 20
                            color: Theme.text
                        }
                    }
                }
            }
        }

        Section {
            width: parent.width
            title: "Choice groups"
            hint: "The first option hovered, the selected one with keyboard focus"
            ChoiceGroup {
                width: parent.width
                name: "Energy"
                value: "medium"
                previewHover: 0
                previewFocus: true
                model: [
                    { value: "low", label: "Low", hint: "Short blocks, gentle start" },
                    { value: "medium", label: "Medium", hint: "The usual rhythm" },
                    { value: "high", label: "High", hint: "Longer stretches" }
                ]
            }
            ChoiceGroup {
                width: parent.width / 2
                name: "Theme"
                value: "dark"
                model: [
                    { value: "system", label: "System" },
                    { value: "light", label: "Light" },
                    { value: "dark", label: "Dark" }
                ]
            }
        }

        Row {
            spacing: 2 * Theme.rem
            Section {
                width: 24 * Theme.rem
                title: "Starting small"
                StarterButton { minutes: 5 }
                StarterButton { minutes: 1; size: "md" }
                StarterButton { label: "Just a bit"; size: "sm"; previewState: "hover" }
                Caption { text: "Habit dots: 31 days, today the 14th" }
                HabitDots {
                    width: 12 * 11
                    daysInMonth: 31
                    today: 14
                    results: ({ 1: "full", 2: "full", 3: "tiny", 5: "full", 8: "tiny", 9: "full",
                                12: "full", 13: "tiny", 14: "full" })
                    title: "9 of 14 days"
                }
            }
            EmptyState {
                width: 36 * Theme.rem
                title: "Nothing parked yet"
                body: "When a stray thought shows up mid-focus, park it here and get back to it later."
                Button { variant: "soft"; iconName: "plus"; text: "Park a thought" }
            }
        }
    }
}
