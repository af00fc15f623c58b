import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A row of mutually exclusive options ({value, label, hint}) in equal columns. One tab stop: the
// selected option; the arrow keys move the choice, wrapping round, and the focus with it.
Item {
    id: group
    property var model: []
    property var value
    property string name: ""
    // Draws the option at this index as if hovered, and whether the selected one shows keyboard
    // focus; for the component gallery.
    property int previewHover: -1
    property bool previewFocus: false

    signal activated(var value)

    readonly property int selectedIndex: model.findIndex(option => option.value === value)
    readonly property real gap: 0.5 * Theme.rem

    implicitWidth: 24 * Theme.rem
    // The tallest option sets the row's height, so hints never spill.
    implicitHeight: Math.max(0, ...Array.from(options.children, item => item.implicitHeight))

    Accessible.role: Accessible.Grouping
    Accessible.name: name

    function choose(index) {
        value = model[index].value
        activated(value)
    }

    Item {
        id: options
        anchors.fill: parent

        Repeater {
            id: repeater
            model: group.model
            // The radio template: Qt 6.4 reads a plain button as a button whatever role it is
            // given. The selection is the group's, so an option never checks itself.
            delegate: T.RadioButton {
                id: option
                objectName: "option" + index
                required property var modelData
                required property int index
                readonly property bool selected: index === group.selectedIndex
                readonly property bool hoveredLook: hovered || index === group.previewHover

                x: index * (width + group.gap)
                width: (group.width - (repeater.count - 1) * group.gap) / Math.max(1, repeater.count)
                height: group.height
                implicitHeight: column.implicitHeight + topPadding + bottomPadding
                leftPadding: 0.75 * Theme.rem
                rightPadding: 0.75 * Theme.rem
                topPadding: 0.625 * Theme.rem
                bottomPadding: 0.625 * Theme.rem
                hoverEnabled: true
                checkable: false
                autoExclusive: false
                checked: selected
                focusPolicy: Qt.StrongFocus
                EnterKey.clicks: true
                activeFocusOnTab: index === Math.max(0, group.selectedIndex)
                text: modelData.label

                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.description: modelData.hint || ""
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: group.choose(index)

                onClicked: group.choose(index)
                Keys.onPressed: event => {
                    const step = [Qt.Key_Right, Qt.Key_Down].includes(event.key) ? 1
                               : [Qt.Key_Left, Qt.Key_Up].includes(event.key) ? -1 : 0
                    if (step === 0)
                        return
                    event.accepted = true
                    const next = (index + step + repeater.count) % repeater.count
                    // Focus first: the focused option cannot leave the tab order.
                    repeater.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
                    group.choose(next)
                }

                HoverHandler { cursorShape: Qt.PointingHandCursor }

                contentItem: Column {
                    id: column
                    spacing: 0
                    Text {
                        width: parent.width
                        text: option.modelData.label
                        font.family: Theme.fontBody
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.DemiBold
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        visible: text.length > 0
                        text: option.modelData.hint || ""
                        font.family: Theme.fontBody
                        font.pixelSize: Theme.extraSmallSize
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                    }
                }

                background: Rectangle {
                    radius: Theme.radius
                    color: option.selected ? Theme.coralSoft : option.hoveredLook ? Theme.surface2 : Theme.surface
                    border.width: 1
                    border.color: option.selected ? Theme.coral : Theme.border
                    Behavior on color { ColorAnimation { duration: Theme.colourDuration * Theme.motionScale } }
                    FocusRing {
                        target: option
                        forced: group.previewFocus && option.selected
                    }
                }
            }
        }
    }
}
