import QtQuick
import Gladwhirl

// A screen's header: its title (with the help button when it has a help topic) over an optional
// subtitle, and the actions (the children) at the right, dropping under the title when the row
// is too narrow. Bottoms line up.
Item {
    id: header
    property string title: ""
    property string subtitle: ""
    property string helpTopic: ""
    default property alias actions: actionFlow.data
    // For the component gallery.
    property string previewHelpState: ""

    signal helpRequested(string topic)

    readonly property real gap: 0.75 * Theme.rem
    readonly property bool hasActions: actionFlow.shown.length > 0
    readonly property bool sideBySide: !hasActions
        || titleBlock.implicitWidth + gap + actionFlow.naturalWidth <= width

    implicitWidth: titleBlock.implicitWidth + (hasActions ? gap + actionFlow.naturalWidth : 0)
    implicitHeight: sideBySide ? Math.max(titleBlock.implicitHeight, actionFlow.height)
                               : titleBlock.implicitHeight + gap + actionFlow.height

    Column {
        id: titleBlock
        y: header.sideBySide ? header.height - implicitHeight : 0
        width: Math.min(implicitWidth, header.width)
        Row {
            spacing: header.gap
            Text {
                id: heading
                anchors.bottom: parent.bottom
                // A long title ("Wins for Wednesday, December 30") wraps beside its help button.
                width: Math.min(implicitWidth,
                                header.width - (help.visible ? help.width + header.gap : 0))
                wrapMode: Text.Wrap
                text: header.title
                font.family: Theme.fontDisplay
                font.pixelSize: 28
                font.weight: Theme.headingWeight
                lineHeightMode: Text.FixedHeight
                lineHeight: Theme.headingLineHeight * font.pixelSize
                color: Theme.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            HelpButton {
                id: help
                objectName: "helpButton"
                anchors.verticalCenter: heading.verticalCenter
                visible: header.helpTopic.length > 0
                previewState: header.previewHelpState
                onClicked: header.helpRequested(header.helpTopic)
            }
        }
        Text {
            width: Math.min(implicitWidth, header.width)
            visible: header.subtitle.length > 0
            text: header.subtitle
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.bodySize
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.lineHeight * font.pixelSize
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Flow {
        id: actionFlow
        // Hidden actions take no room, or the shown ones stand off the right edge.
        readonly property var shown: Array.from(children).filter(c => c.visible)
        readonly property real naturalWidth: shown.map(c => c.implicitWidth)
            .reduce((sum, w) => sum + w, 0) + Math.max(0, shown.length - 1) * spacing
        x: header.sideBySide ? header.width - width : 0
        y: header.sideBySide ? header.height - height : titleBlock.implicitHeight + header.gap
        width: Math.min(naturalWidth, header.width)
        spacing: 0.5 * Theme.rem
    }
}
