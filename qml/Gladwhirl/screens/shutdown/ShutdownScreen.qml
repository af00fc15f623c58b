import QtQuick
import Gladwhirl

// Close the day: sort the loose thoughts, pick tomorrow's project and its first small step.
PageLayout {
    id: page
    implicitHeight: contentHeight

    Component.onCompleted: {
        ParkingLot.attach()
        ShutdownModel.active = true
    }
    Component.onDestruction: {
        ShutdownModel.active = false
        ParkingLot.detach()
    }

    function closeDay() {
        if (ShutdownModel.closeDay())
            Router.navigate("/")
    }

    PageHeader {
        width: parent.width
        title: Texts.t("shutdown.title")
        subtitle: Texts.t("shutdown.subtitle")
        helpTopic: "closeDay"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
    }

    Section {
        width: parent.width
        title: Texts.t("shutdown.thoughtsTitle")
        hint: ParkingLot.parkingOpen > 0 ? Texts.t("shutdown.thoughtsHint") : ""
        MutedText {
            objectName: "noThoughts"
            width: parent.width
            visible: ParkingLot.parkingOpen === 0
            text: Texts.t("shutdown.noThoughts")
        }
        Card {
            width: parent.width
            visible: ParkingLot.parkingOpen > 0
            padding: Theme.rem
            ParkingReview {
                width: parent.width
                compact: true
            }
        }
    }

    Section {
        width: parent.width
        title: Texts.t("shutdown.tomorrowTitle")
        hint: Texts.t("shutdown.tomorrowHint")
        MutedText {
            width: parent.width
            visible: ShutdownModel.projects.length === 0
            text: Texts.t("plan.noProjects")
        }
        Card {
            width: parent.width
            visible: ShutdownModel.projects.length > 0
            padding: 1.25 * Theme.rem
            Column {
                width: parent.width
                spacing: Theme.rem
                Flow {
                    width: parent.width
                    spacing: 0.5 * Theme.rem
                    Accessible.role: Accessible.Grouping
                    Accessible.name: Texts.t("shutdown.tomorrowTitle")
                    Repeater {
                        model: ShutdownModel.projects
                        TomorrowChoice {
                            required property var modelData
                            project: modelData
                            checked: modelData.id === ShutdownModel.chosenId
                            // Also reached from assistive technology, which toggles
                            // without a click.
                            onCheckedChanged: if (checked && modelData.id !== ShutdownModel.chosenId)
                                                  ShutdownModel.choose(modelData.id)
                        }
                    }
                }
                Text {
                    text: Texts.t("shutdown.firstStep")
                    font.family: Theme.fontDisplay
                    font.pixelSize: 1.125 * Theme.rem
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Textarea {
                    objectName: "firstStep"
                    width: parent.width
                    implicitHeight: Math.max(contentHeight, 3 * Theme.lineHeight * font.pixelSize) + topPadding + bottomPadding
                    font.pixelSize: 1.125 * Theme.rem
                    leftPadding: Theme.rem
                    rightPadding: Theme.rem
                    topPadding: 0.75 * Theme.rem
                    bottomPadding: 0.75 * Theme.rem
                    text: ShutdownModel.firstStep
                    placeholderText: Texts.t("focus.breadcrumbPlaceholder")
                    Accessible.name: Texts.t("shutdown.firstStep")
                    onTextChanged: ShutdownModel.firstStep = text
                    Keys.onPressed: event => {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                && (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier))) {
                            event.accepted = true
                            page.closeDay()
                        }
                    }
                }
            }
        }
    }

    Card {
        width: parent.width
        padding: 1.5 * Theme.rem
        Flow {
            id: ready
            width: parent.width
            spacing: Theme.rem
            readonly property bool across: page.roomy
            Mascot {
                x: ready.across ? 0 : (ready.width - width) / 2
                size: 80
                pose: "nod"
            }
            Column {
                width: ready.across ? ready.width - 80 - closeButton.width - 2 * Theme.rem : ready.width
                spacing: 0.25 * Theme.rem
                Text {
                    width: parent.width
                    horizontalAlignment: ready.across ? Text.AlignLeft : Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Texts.t("shutdown.readyTitle")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: Theme.fontDisplay
                    font.pixelSize: 1.25 * Theme.rem
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                MutedText {
                    width: parent.width
                    small: true
                    horizontalAlignment: ready.across ? Text.AlignLeft : Text.AlignHCenter
                    text: Texts.t("shutdown.readyBody")
                }
            }
            Button {
                id: closeButton
                objectName: "closeDay"
                variant: "primary"
                size: "lg"
                iconName: "moon"
                text: Texts.t("shutdown.close")
                onClicked: page.closeDay()
            }
        }
    }

    ArrowLink {
        text: Texts.t("today.seeWins")
        onClicked: Router.navigate("/summary")
    }
}
