import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Gladwhirl

// One help topic: a header that opens and closes it (title over summary, a chevron that turns
// while open) and, while open, its body, the shortcut list where it has one, and the way to its
// screen. The coral border marks an open topic.
Card {
    id: card
    required property string topicId
    required property string title
    required property string summary
    required property var titleMarks
    required property var summaryMarks
    required property var paragraphs
    required property string goTo
    required property string goToLabel
    required property bool isOpen
    required property bool showsShortcuts

    signal toggleRequested()
    signal goRequested(string path)

    function takeFocus(reason) { header.forceActiveFocus(reason) }

    padding: 0
    objectName: "helpTopic_" + topicId

    Column {
        width: card.availableWidth
        T.AbstractButton {
            id: header
            objectName: "helpTopicHeader"
            width: parent.width
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            padding: Theme.rem
            focusPolicy: Qt.StrongFocus
            EnterKey.clicks: true
            Accessible.role: Accessible.Button
            Accessible.name: card.title
            Accessible.description: card.summary
            Accessible.checkable: true
            Accessible.checked: card.isOpen
            Accessible.onPressAction: card.toggleRequested()
            onClicked: card.toggleRequested()

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            contentItem: RowLayout {
                spacing: 0.75 * Theme.rem
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0.125 * Theme.rem
                    MarkedText {
                        Layout.fillWidth: true
                        text: card.title
                        marks: card.titleMarks
                        font.weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                    MarkedText {
                        Layout.fillWidth: true
                        text: card.summary
                        marks: card.summaryMarks
                        font.pixelSize: Theme.smallSize
                        color: Theme.textMuted
                        Accessible.ignored: true
                    }
                }
                Icon {
                    Layout.alignment: Qt.AlignVCenter
                    name: "chevron-down"
                    size: 18
                    color: Theme.textMuted
                    rotation: card.isOpen ? 180 : 0
                    Behavior on rotation {
                        NumberAnimation { duration: Theme.colourDuration * Theme.motionScale }
                    }
                }
            }
            background: FocusRing { target: header }
        }

        Loader {
            width: parent.width
            active: card.isOpen
            visible: active
            sourceComponent: Column {
                width: parent ? parent.width : 0
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.border
                }
                Column {
                    x: Theme.rem
                    width: parent.width - 2 * Theme.rem
                    topPadding: Theme.rem
                    bottomPadding: Theme.rem
                    spacing: 0.75 * Theme.rem
                    Repeater {
                        model: card.paragraphs
                        delegate: Column {
                            id: paragraph
                            required property var modelData
                            width: parent.width
                            spacing: 0.25 * Theme.rem
                            Repeater {
                                model: paragraph.modelData.lines
                                delegate: Row {
                                    id: line
                                    required property var modelData
                                    readonly property bool bullet: paragraph.modelData.bullets
                                    width: paragraph.width
                                    spacing: 0.5 * Theme.rem
                                    Text {
                                        visible: line.bullet
                                        text: "•"
                                        font.family: Theme.fontBody
                                        font.pixelSize: Theme.bodySize
                                        color: Theme.textMuted
                                        Accessible.ignored: true
                                    }
                                    MarkedText {
                                        width: line.width - (line.bullet ? 1.25 * Theme.rem : 0)
                                        text: line.modelData.text
                                        marks: line.modelData.marks
                                    }
                                }
                            }
                        }
                    }
                    ShortcutList {
                        objectName: "helpShortcuts"
                        visible: card.showsShortcuts
                        width: parent.width
                    }
                    Button {
                        objectName: "helpGoTo"
                        visible: card.goTo.length > 0
                        variant: "soft"
                        size: "sm"
                        iconName: "arrow-right"
                        text: card.goToLabel
                        onClicked: card.goRequested(card.goTo)
                    }
                }
            }
        }
    }

    // Drawn over the card's own border, so the open state needs no second card style.
    Rectangle {
        parent: card.background
        anchors.fill: parent
        visible: card.isOpen
        radius: Theme.radius
        color: "transparent"
        border.width: 1
        border.color: Theme.coral
    }
}
