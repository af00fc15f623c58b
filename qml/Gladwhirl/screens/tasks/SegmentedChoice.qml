import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A small row of radio options ({value, label}) inside one rounded box; clicking chooses.
// Simpler than ChoiceGroup: no arrow keys, each option a tab stop.
Rectangle {
    id: choice
    property var model: []
    property string value: ""
    property string name: ""
    signal activated(string value)

    implicitWidth: options.implicitWidth + 2 * padding
    implicitHeight: options.implicitHeight + 2 * padding
    readonly property real padding: 0.25 * Theme.rem
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    Accessible.role: Accessible.Grouping
    Accessible.name: name

    Row {
        id: options
        x: choice.padding
        y: choice.padding
        spacing: 0.125 * Theme.rem
        Repeater {
            model: choice.model
            // The radio template: Qt 6.4 reads a plain button as a button whatever role it is
            // given. The choice is the row's, so an option never checks itself.
            delegate: T.RadioButton {
                id: option
                required property var modelData
                readonly property bool chosen: modelData.value === choice.value
                checkable: false
                autoExclusive: false
                checked: chosen
                implicitWidth: label.implicitWidth + 1.5 * Theme.rem
                implicitHeight: 1.75 * Theme.rem
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                EnterKey.clicks: true
                text: modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.onPressAction: option.clicked()
                // The owner writes the choice back into `value`; setting it here would cut that
                // binding, and a later reset by the owner (the add form's size) would not show.
                onClicked: choice.activated(modelData.value)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Text {
                    id: label
                    text: option.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.DemiBold
                    color: option.chosen ? Theme.text : Theme.textMuted
                }
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: option.chosen ? Theme.coralSoft : option.hovered ? Theme.surface2 : "transparent"
                    FocusRing { target: option }
                }
            }
        }
    }
}
