import QtQuick
import Gladwhirl

// One running block: what it is and what it is for, the disc, the controls and the step that
// closes it. Which parts show is the model's choice; this view only lays them out and moves the
// keyboard focus into a step when it opens.
Column {
    id: view
    spacing: 1.5 * Theme.rem

    readonly property var block: FocusModel.block
    readonly property var timer: FocusModel.timer
    readonly property var steps: FocusModel.steps
    readonly property bool roomy: Window.width >= 640

    // The note field takes the focus a moment after the step opens, once it is laid out.
    Timer {
        id: focusNote
        interval: 30
        property bool unlessTyping: false
        onTriggered: {
            if (noteCard.item && !(unlessTyping && FocusModel.textEntryFocused()))
                noteCard.item.focusField()
        }
    }
    Connections {
        target: FocusModel
        function onWrapOpened() {
            focusNote.unlessTyping = false
            focusNote.restart()
        }
        function onHeadsUp() {
            focusNote.unlessTyping = true
            focusNote.restart()
        }
    }

    Item {
        width: parent.width
        implicitHeight: Math.max(pill.implicitHeight, buttons.implicitHeight)
        BlockPill {
            id: pill
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - buttons.width - 0.5 * Theme.rem)
            colour: view.block.colour || ""
            icon: view.block.icon || ""
            title: view.block.title || ""
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0.25 * Theme.rem
            Button {
                objectName: "soundToggle"
                visible: !!view.steps.soundToggle
                variant: view.block.soundOn ? "teal" : "ghost"
                size: "sm"
                iconName: "headphones"
                text: view.block.soundText || ""
                toolTip: Texts.t("focus.soundHint")
                Accessible.checkable: true
                Accessible.checked: !!view.block.soundOn
                onClicked: FocusModel.toggleSound()
            }
            Button {
                objectName: "miniTimer"
                variant: "ghost"
                size: "sm"
                iconName: "picture-in-picture"
                text: Texts.t("focus.miniTimer")
                onClicked: FocusModel.showMiniTimer()
            }
        }
    }

    BlockPurpose {
        width: parent.width
        type: view.block.type || ""
        label: view.block.purposeLabel || ""
        text: view.block.purposeText || ""
        hasHabit: !!view.block.hasHabit
        habitFull: view.block.habitFull || ""
        habitTiny: view.block.habitTiny || ""
        roomy: view.roomy
    }

    TimerDisc {
        objectName: "focusDisc"
        anchors.horizontalCenter: parent.horizontalCenter
        size: Math.min(300, Window.width - 64)
        remaining: view.timer.remaining !== undefined ? view.timer.remaining : 1
        phase: view.timer.phase || "focus"
        color: Theme.resolve(view.block.colour || "--gw-coral")
        label: view.timer.label || ""

        Column {
            width: Math.max(clock.implicitWidth, 120)
            spacing: 0.25 * Theme.rem
            Text {
                id: clock
                objectName: "discClock"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.block.showNumbers ? (view.timer.clockText || "") : (view.block.icon || "")
                font.family: Theme.fontDisplay
                font.pixelSize: 2.25 * Theme.rem
                font.weight: Theme.headingWeight
                color: Theme.text
                Accessible.ignored: true
            }
            Text {
                objectName: "phaseText"
                x: (parent.width - width) / 2
                width: 120
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: view.timer.phaseText || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                font.weight: Font.DemiBold
                color: Theme.textMuted
            }
        }
    }

    FocusControls {
        width: parent.width
        timer: view.timer
        steps: view.steps
        resumeForText: view.block.resumeForText || ""
    }

    Text {
        objectName: "keysHint"
        visible: view.roomy
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.t("focus.shortcuts")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        color: Theme.textMuted
    }

    Loader {
        id: bellCard
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 36 * Theme.rem)
        active: (view.steps.bellCard || "").length > 0
        visible: active
        sourceComponent: BellCard { steps: view.steps; timer: view.timer }
    }
    Loader {
        id: noteCard
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 42 * Theme.rem)
        active: !!view.steps.noteCard
        visible: active
        sourceComponent: NoteCard { block: view.block; steps: view.steps }
    }
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 36 * Theme.rem)
        active: !!view.steps.taskStep
        visible: active
        sourceComponent: TaskStep { block: view.block; steps: view.steps }
    }
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 36 * Theme.rem)
        active: !!view.steps.habitStep
        visible: active
        sourceComponent: HabitStep {}
    }
}
