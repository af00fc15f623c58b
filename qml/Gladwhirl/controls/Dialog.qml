import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A modal dialog over the whole window. The owner opens and closes it through `open`; Escape and
// a click on the backdrop only ask (`closeRequested`). Each time it opens the focus goes to
// `initialFocus` (or into the dialog), stays inside while it is open, even when the screen
// behind it focuses something of its own, and goes back where it was when it closes. The
// backdrop is not blurred: Qt 6.4 has no cheap blur.
Item {
    id: dialog
    property bool open: false
    property string title: ""
    property string description: ""
    // The title stays the dialog's name for screen readers but is not drawn.
    property bool titleHidden: false
    // The panel is min(widthShare of the window, panelWidth) wide; a caller widens both.
    property real panelWidth: 460
    property real widthShare: 0.92
    default property alias content: body.data

    // The control that takes the focus whenever the dialog opens.
    property Item initialFocus: null

    signal closeRequested()

    // The item that had the focus before the dialog opened, and how it got it: a ring it wore
    // comes back with it.
    property Item returnFocusTo: null
    property int returnFocusReason: Qt.OtherFocusReason

    function show() {
        returnFocusTo = Window.activeFocusItem
        returnFocusReason = returnFocusTo && returnFocusTo.focusReason !== undefined
                            ? returnFocusTo.focusReason : Qt.OtherFocusReason
        popup.open()
    }

    onOpenChanged: open ? show() : popup.close()
    Component.onCompleted: if (open) show()

    function holds(item) {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === popup.contentItem)
                return true
        }
        return false
    }

    // The focus goes where it is wanted once the opening (and whatever screen change came
    // with it) has settled: on opening to the control the dialog names; when something behind
    // the dialog took it, back to the control inside that had it last.
    property Item lastInside: null
    function focusFirst() { focusOneOf([initialFocus]) }
    function keepFocusInside() {
        if (!holds(Window.activeFocusItem))
            focusOneOf([lastInside, initialFocus])
    }
    function focusOneOf(items) {
        if (!popup.visible)
            return
        const wanted = items.find(item => item && item.visible && item.enabled)
        const reason = [Qt.TabFocusReason, Qt.BacktabFocusReason, Qt.ShortcutFocusReason]
                       .includes(returnFocusReason) ? returnFocusReason : Qt.OtherFocusReason
        ;(wanted || popup.contentItem).forceActiveFocus(reason)
    }

    Connections {
        target: popup.visible ? dialog.Window.window : null
        function onActiveFocusItemChanged() {
            const item = dialog.Window.activeFocusItem
            if (!dialog.holds(item))
                Qt.callLater(dialog.keepFocusInside)
            else if (item.activeFocusOnTab)
                dialog.lastInside = item
        }
    }

    T.Popup {
        id: popup
        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose

        onAboutToShow: {
            dialog.lastInside = null
            pop.play()
        }
        onOpened: Qt.callLater(dialog.focusFirst)
        onClosed: {
            const target = dialog.returnFocusTo
            dialog.returnFocusTo = null
            if (target)
                target.forceActiveFocus(dialog.returnFocusReason)
        }

        background: Rectangle { color: Theme.backdrop }

        contentItem: FocusScope {
            focus: true
            Keys.onEscapePressed: dialog.closeRequested()

            // The backdrop: the popup's background gets no clicks of its own.
            MouseArea {
                anchors.fill: parent
                onClicked: dialog.closeRequested()
            }

            Rectangle {
                id: panel
                objectName: "dialogPanel"
                anchors.centerIn: parent
                width: Math.min(dialog.widthShare * parent.width, dialog.panelWidth)
                height: Math.min(parent.height - 2 * Theme.rem, column.implicitHeight + 2 * padding)
                readonly property real padding: 1.5 * Theme.rem
                radius: Theme.radiusDialog
                color: Theme.surface
                border.width: 1
                border.color: Theme.border

                Accessible.role: Accessible.Dialog
                Accessible.name: dialog.title
                Accessible.description: dialog.description.length > 0 ? dialog.description : dialog.title

                Pop { id: pop; target: panel }
                SoftShadow { cornerRadius: Theme.radiusDialog; z: -1 }
                // Clicks on the panel are the panel's, not the backdrop's.
                MouseArea { anchors.fill: parent }

                Column {
                    id: column
                    x: panel.padding
                    y: panel.padding
                    width: panel.width - 2 * panel.padding
                    Text {
                        width: parent.width
                        visible: !dialog.titleHidden
                        text: dialog.title
                        font.family: Theme.fontDisplay
                        font.pixelSize: 1.25 * Theme.rem
                        font.weight: Theme.headingWeight
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Theme.headingLineHeight * font.pixelSize
                        color: Theme.text
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        width: parent.width
                        visible: dialog.description.length > 0
                        topPadding: dialog.titleHidden ? 0 : 0.25 * Theme.rem
                        text: dialog.description
                        font.family: Theme.fontBody
                        font.pixelSize: Theme.bodySize
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Theme.lineHeight * font.pixelSize
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Item {
                        width: 1
                        height: Theme.rem
                        visible: !dialog.titleHidden || dialog.description.length > 0
                    }
                    Item {
                        id: body
                        width: parent.width
                        implicitHeight: childrenRect.height
                        height: implicitHeight
                    }
                }
            }
        }
    }
}
