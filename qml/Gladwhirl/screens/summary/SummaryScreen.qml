import QtQuick
import Gladwhirl

// The wins of today or of the day in the address. Nothing shows until the day is read.
PageLayout {
    id: page
    implicitHeight: contentHeight

    Component.onCompleted: {
        SummaryModel.date = Router.params.date || ""
        SummaryModel.active = true
    }
    Component.onDestruction: SummaryModel.active = false

    PageHeader {
        width: parent.width
        visible: SummaryModel.ready
        title: SummaryModel.title
        subtitle: Texts.t("summary.subtitle")
        helpTopic: "wins"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
        Button {
            visible: SummaryModel.showCloseDay
            variant: "soft"
            size: "sm"
            iconName: "moon"
            text: Texts.t("shutdown.open")
            onClicked: Router.navigate("/shutdown")
        }
        Button {
            variant: "ghost"
            size: "sm"
            iconName: "calendar-days"
            text: Texts.t("nav.calendar")
            onClicked: Router.navigate("/calendar")
        }
    }

    Card {
        objectName: "quietCard"
        width: parent.width
        visible: SummaryModel.ready && SummaryModel.quiet
        padding: 1.5 * Theme.rem
        Row {
            width: parent.width
            spacing: Theme.rem
            Mascot { size: 80; pose: "shrug" }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 80 - Theme.rem
                spacing: 0.25 * Theme.rem
                CardHeading { width: parent.width; size: 1.25 * Theme.rem; text: Texts.t("summary.quietTitle") }
                MutedText { width: parent.width; text: Texts.t("summary.quietBody") }
            }
        }
    }

    Card {
        objectName: "winsCard"
        width: parent.width
        visible: SummaryModel.ready && !SummaryModel.quiet
        padding: 1.5 * Theme.rem
        // One child, so the card takes its height.
        Item {
            width: parent.width
            implicitHeight: winsRow.implicitHeight
            Loader {
                anchors.centerIn: parent
                active: SummaryModel.ready && !SummaryModel.quiet && SummaryModel.isToday && !Appearance.reducedMotion
                sourceComponent: Confetti { count: 18 }
            }
            Row {
                id: winsRow
                width: parent.width
                spacing: Theme.rem
                Mascot { size: 96; pose: "celebrate" }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 96 - Theme.rem
                    spacing: 0.5 * Theme.rem
                    Accessible.role: Accessible.List
                    Repeater {
                        model: SummaryModel.wins
                        Text {
                            required property string modelData
                            width: parent.width
                            text: modelData
                            wrapMode: Text.Wrap
                            font.family: Theme.fontDisplay
                            font.pixelSize: 1.125 * Theme.rem
                            color: Theme.text
                            Accessible.role: Accessible.ListItem
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }

    Section {
        width: parent.width
        visible: SummaryModel.ready && SummaryModel.focusRows.length > 0
        title: Texts.t("summary.projects")
        Column {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Repeater {
                model: SummaryModel.focusRows
                WinsBar {
                    required property var modelData
                    width: parent.width
                    label: modelData.icon + " " + modelData.label
                    labelWidth: (page.roomy ? 12 : 9) * Theme.rem
                    fraction: modelData.fraction
                    fill: modelData.colour || Theme.coral
                    figure: modelData.minutes
                }
            }
        }
    }

    Section {
        width: parent.width
        visible: SummaryModel.ready && SummaryModel.habits.length > 0
        title: Texts.t("summary.habitsKept")
        Flow {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Repeater {
                model: SummaryModel.habits
                KeptHabitChip {
                    required property var modelData
                    icon: modelData.icon
                    name: modelData.name
                    tiny: modelData.tiny
                }
            }
        }
    }

    WinsChipLink {
        objectName: "toReview"
        visible: SummaryModel.ready && SummaryModel.toReview.length > 0
        text: SummaryModel.toReview + " · " + Texts.t("summary.review")
        onClicked: Router.navigate("/parking")
    }

    Section {
        width: parent.width
        visible: SummaryModel.ready && SummaryModel.hasPlan
        title: Texts.t("summary.reflection")
        ReflectionForm {
            id: reflectionForm
            width: parent.width
            stored: SummaryModel.reflection
            onSaveRequested: text => {
                if (SummaryModel.saveReflection(text))
                    reflectionForm.markSaved()
            }
        }
    }
}
