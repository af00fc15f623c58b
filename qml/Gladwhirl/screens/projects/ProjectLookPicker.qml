import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// The project's colour (round swatches named by their value) and icon, each a radio group;
// choosing saves at once. Each swatch is built on the radio template, which Qt 6.4 reads as a
// radio button; the choice is the project's, so a swatch never checks itself.
Column {
    id: picker
    property string colour: ""
    property string icon: ""
    signal colourChosen(string colour)
    signal iconChosen(string icon)

    spacing: 0.75 * Theme.rem

    Flow {
        width: parent.width
        spacing: 0.5 * Theme.rem
        Accessible.role: Accessible.Grouping
        Accessible.name: Texts.t("projects.colour")
        Repeater {
            model: Theme.projectPalette
            T.RadioButton {
                id: swatch
                required property string modelData
                readonly property bool chosen: modelData.toLowerCase() === picker.colour.toLowerCase()
                implicitWidth: 2 * Theme.rem
                implicitHeight: 2 * Theme.rem
                focusPolicy: Qt.StrongFocus
                EnterKey.clicks: true
                checkable: false
                autoExclusive: false
                checked: chosen
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.onPressAction: swatch.clicked()
                onClicked: picker.colourChosen(modelData)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    radius: width / 2
                    color: swatch.modelData
                    border.width: swatch.chosen ? 2 : 0
                    border.color: Theme.text
                    FocusRing { target: swatch; radius: width / 2 }
                }
            }
        }
    }

    FieldLabel { text: Texts.t("projects.icon") }

    Flow {
        width: parent.width
        spacing: 0.5 * Theme.rem
        Accessible.role: Accessible.Grouping
        Accessible.name: Texts.t("projects.icon")
        Repeater {
            model: Theme.projectIcons
            T.RadioButton {
                id: choice
                required property string modelData
                readonly property bool chosen: modelData === picker.icon
                implicitWidth: 2.25 * Theme.rem
                implicitHeight: 2.25 * Theme.rem
                focusPolicy: Qt.StrongFocus
                EnterKey.clicks: true
                checkable: false
                autoExclusive: false
                checked: chosen
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.onPressAction: choice.clicked()
                onClicked: picker.iconChosen(modelData)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: choice.chosen ? Theme.coralSoft : (choice.hovered ? Theme.surface2 : Theme.surface)
                    border.width: choice.chosen ? 2 : 1
                    border.color: choice.chosen ? Theme.coral : Theme.border
                    FocusRing { target: choice }
                }
                contentItem: Text {
                    text: choice.modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 1.125 * Theme.rem
                    color: Theme.text
                }
            }
        }
    }
}
