import QtQuick
import Gladwhirl

// A project in the list: its colour strip, icon, name and breadcrumb; a link to its page.
// `project` holds a project card's fields (projectCards in C++).
LinkArea {
    id: card
    property var project: ({})

    implicitHeight: content.implicitHeight
    opacity: project.archived ? 0.7 : 1
    Accessible.name: project.name || ""
    onClicked: Router.navigate("/projects/" + project.id)

    Card {
        anchors.fill: parent
        padding: 0
    }
    Item {
        id: content
        anchors.fill: parent
        implicitHeight: body.y + body.implicitHeight + Theme.rem

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: Theme.radius
            color: Theme.surface2
            visible: card.hovered
        }
        // Only the top of a rounded box shows, so the strip follows the card's corners.
        Item {
            width: parent.width
            height: 0.375 * Theme.rem
            clip: true
            Rectangle {
                width: parent.width
                height: 2 * Theme.radius
                radius: Theme.radius
                color: card.project.colour || Theme.coral
            }
        }
        Column {
            id: body
            x: Theme.rem
            y: 0.375 * Theme.rem + 0.5 * Theme.rem
            width: parent.width - 2 * Theme.rem
            spacing: 0.25 * Theme.rem
            TitleText {
                width: parent.width
                text: (card.project.icon || "") + " " + (card.project.name || "")
                elide: Text.ElideRight
                font.family: Theme.fontDisplay
                font.pixelSize: 1.125 * Theme.rem
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                width: parent.width
                text: Texts.t("projects.nextStep")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
                color: Theme.textMuted
            }
            Text {
                width: parent.width
                text: card.project.nextStep || ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontBody
                font.pixelSize: 15
                color: Theme.text
            }
            Text {
                width: parent.width
                visible: !!card.project.archived
                text: Texts.t("projects.archivedNote")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.fontBody
                font.pixelSize: Theme.extraSmallSize
                color: Theme.textMuted
            }
        }
    }
    FocusRing { target: card }
}
