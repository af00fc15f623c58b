import QtQuick
import Gladwhirl

// Step 1: up to three project names, each beside the icon it will get; Enter goes on.
Column {
    id: step
    signal back()
    signal next()
    width: parent ? parent.width : 0
    spacing: 1.5 * Theme.rem

    function focusLast() {
        const last = names.itemAt(names.count - 1)
        if (last)
            last.field.forceActiveFocus()
    }
    Component.onCompleted: focusLast()

    TourHeading {
        title: Texts.t("onboarding.projectsTitle")
        body: Texts.t("onboarding.projectsBody")
    }
    Column {
        width: parent.width
        spacing: 0.75 * Theme.rem
        Repeater {
            id: names
            model: TourModel.names.length
            Row {
                required property int index
                readonly property alias field: input
                width: parent.width
                spacing: 0.75 * Theme.rem
                Text {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    text: TourModel.nameIcons[parent.index]
                    font.pixelSize: 1.5 * Theme.rem
                    Accessible.ignored: true
                }
                Input {
                    id: input
                    objectName: "tourName" + parent.index
                    width: parent.width - icon.width - parent.spacing
                    text: TourModel.names[parent.index]
                    placeholderText: Texts.t("onboarding.projectPlaceholder")
                    Accessible.name: Texts.t("onboarding.projectName", { n: parent.index + 1 })
                    onTextEdited: TourModel.setName(parent.index, text)
                    onAccepted: step.next()
                }
            }
            onItemAdded: Qt.callLater(step.focusLast)
        }
        Button {
            objectName: "tourAddName"
            visible: TourModel.canAddName
            variant: "ghost"
            text: "+ " + Texts.t("onboarding.addAnother")
            onClicked: TourModel.addName()
        }
    }
    TourButtons {
        onBack: step.back()
        onForward: step.next()
    }
}
