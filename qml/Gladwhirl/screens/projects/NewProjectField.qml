import QtQuick
import QtQuick.Layouts
import Gladwhirl

// Names a new project. Blanks create nothing and keep the field open; a created project opens
// its page. Escape cancels: the field closes and the focus goes back to where it was opened.
RowLayout {
    id: form
    signal closeRequested()
    signal cancelRequested()

    spacing: 0.5 * Theme.rem
    Component.onCompleted: name.forceActiveFocus()

    function submit() {
        const id = ProjectsModel.create(name.text, Theme.projectPalette, Theme.projectIcons)
        if (id.length === 0)
            return
        name.clear()
        form.closeRequested()
        Router.navigate("/projects/" + id)
    }

    Input {
        id: name
        objectName: "projectName"
        Layout.fillWidth: true
        placeholderText: Texts.t("projects.namePlaceholder")
        Accessible.name: Texts.t("projects.name")
        onAccepted: form.submit()
        Keys.onEscapePressed: event => { event.accepted = true; form.cancelRequested() }
    }
    Button {
        variant: "primary"
        text: Texts.t("projects.create")
        onClicked: form.submit()
    }
}
