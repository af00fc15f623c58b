import QtQuick
import Gladwhirl

// The project list: the active projects, the archived ones on request, and a new project by
// name (N opens the field when no text field has the keys).
PageLayout {
    id: screen
    property bool adding: false
    // The button that opened the new-project field, which gets the focus back when it is
    // cancelled; the header's button when N opened it.
    property Item opener: null
    property bool showArchived: false

    implicitHeight: contentHeight

    Component.onCompleted: ProjectsModel.active = true
    Component.onDestruction: ProjectsModel.active = false

    function startAdding(from) {
        opener = from
        adding = true
    }
    function cancelAdding() {
        adding = false
        const back = opener && opener.visible ? opener : newProject
        back.forceActiveFocus(Qt.TabFocusReason)
    }

    // A shortcut loses to a focused text field, which keeps its typing.
    Shortcut {
        sequence: "N"
        onActivated: screen.startAdding(newProject)
    }

    PageHeader {
        width: parent.width
        title: Texts.t("projects.title")
        subtitle: Texts.t("projects.subtitle")
        helpTopic: "projects"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
        Button {
            id: newProject
            objectName: "newProject"
            variant: "primary"
            iconName: "plus"
            text: Texts.t("projects.new")
            Accessible.description: "N"
            onClicked: screen.startAdding(newProject)
        }
    }

    Loader {
        width: parent.width
        active: screen.adding
        visible: active
        sourceComponent: NewProjectField {
            onCloseRequested: screen.adding = false
            onCancelRequested: screen.cancelAdding()
        }
    }

    EmptyState {
        width: parent.width
        visible: ProjectsModel.projects.count === 0 && !screen.adding
        title: Texts.t("projects.empty")
        body: Texts.t("projects.emptyBody")
        Button {
            id: emptyNew
            variant: "primary"
            iconName: "plus"
            text: Texts.t("projects.new")
            onClicked: screen.startAdding(emptyNew)
        }
    }

    ProjectGrid {
        objectName: "activeProjects"
        width: parent.width
        visible: ProjectsModel.projects.count > 0
        model: ProjectsModel.projects
    }

    Row {
        visible: ProjectsModel.archived.count > 0
        spacing: 0.5 * Theme.rem
        Switch {
            id: archivedSwitch
            anchors.verticalCenter: parent.verticalCenter
            checked: screen.showArchived
            Accessible.name: archivedLabel.text
            onToggled: screen.showArchived = checked
        }
        Text {
            id: archivedLabel
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.t("projects.showArchived") + " (" + ProjectsModel.archived.count + ")"
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            color: Theme.textMuted
            TapHandler { onTapped: archivedSwitch.flip() }
        }
    }

    ProjectGrid {
        objectName: "archivedProjects"
        width: parent.width
        visible: screen.showArchived && ProjectsModel.archived.count > 0
        model: ProjectsModel.archived
    }
}
