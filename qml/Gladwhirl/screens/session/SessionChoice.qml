import QtQuick
import Gladwhirl

// Continue the waiting blocks or start afresh: two large radio options, one under the other.
Column {
    id: group
    property string value: "continue"
    property string continueBody: ""
    signal chosen(string value)

    readonly property var options: [
        { value: "continue", title: Texts.t("session.continue"), body: continueBody },
        { value: "new", title: Texts.t("session.fresh"), body: Texts.t("session.freshBody") }
    ]

    spacing: 0.5 * Theme.rem
    Accessible.role: Accessible.Grouping
    Accessible.name: Texts.t("session.title")

    Repeater {
        id: repeater
        model: group.options
        delegate: RadioOption {
            id: option
            required property var modelData
            required property int index
            objectName: "choice-" + modelData.value
            width: group.width
            selected: group.value === modelData.value
            text: modelData.title
            Accessible.description: modelData.body
            leftPadding: Theme.rem
            rightPadding: Theme.rem
            topPadding: 0.75 * Theme.rem
            bottomPadding: 0.75 * Theme.rem
            onClicked: group.chosen(modelData.value)
            onStepped: step => {
                const next = repeater.itemAt((index + step + repeater.count) % repeater.count)
                next.forceActiveFocus(Qt.TabFocusReason)
                group.chosen(next.modelData.value)
            }
            contentItem: Column {
                Text {
                    width: parent.width
                    text: option.modelData.title
                    wrapMode: Text.Wrap
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: option.modelData.body
                    wrapMode: Text.Wrap
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    color: Theme.textMuted
                }
            }
            background: Rectangle {
                radius: Theme.radius
                color: option.selected ? Theme.coralSoft : option.hovered ? Theme.surface2 : Theme.surface
                border.width: 1
                border.color: option.selected ? Theme.coral : Theme.border
                FocusRing { target: option }
            }
        }
    }
}
