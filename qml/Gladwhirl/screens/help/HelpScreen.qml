import QtQuick
import Gladwhirl
import "../../controls/scrolling.js" as Scrolling

// Help: every topic by section, or the topics that match the search, best first. The search
// text lives in the address (`q`); `topic` opens a topic and brings it to the top.
PageLayout {
    id: screen
    implicitHeight: contentHeight

    readonly property string routeQuery: Router.query.q ?? ""
    readonly property string routeTopic: Router.query.topic ?? ""

    Component.onCompleted: {
        HelpModel.active = true
        HelpModel.query = routeQuery
        search.text = routeQuery
        if (routeTopic.length > 0)
            showTopic(routeTopic)
        else
            search.forceActiveFocus()
    }
    Component.onDestruction: HelpModel.active = false

    onRouteQueryChanged: {
        HelpModel.query = routeQuery
        if (search.text !== routeQuery)
            search.text = routeQuery
    }
    onRouteTopicChanged: if (routeTopic.length > 0) showTopic(routeTopic)

    // The address may change the search and the topic in one step: the topic's card is looked
    // up once both are in, and the region follows it to the top as the cards settle.
    function showTopic(id) {
        HelpModel.open(id)
        const reason = focusReasonForTopic
        focusReasonForTopic = -1
        Qt.callLater(() => {
            const entry = cards.itemAt(HelpModel.rowOf(id))
            if (!entry)
                return
            Scrolling.reveal(entry.card, true)
            if (reason >= 0)
                entry.card.takeFocus(reason)
        })
    }
    // A topic opened from the no-results buttons takes their place under the focus, which
    // came the way the button's did; -1 while no such button was pressed.
    property int focusReasonForTopic: -1

    Shortcut {
        sequence: "/"
        onActivated: search.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    PageHeader {
        width: parent.width
        title: Texts.t("help.title")
        subtitle: Texts.t("help.subtitle")
    }

    HelpSearchField {
        id: search
        objectName: "helpSearch"
        width: parent.width
        onTextEdited: Router.replace(HelpModel.searchLocation(text))
        onCleared: Router.replace(HelpModel.searchLocation(""))
    }

    Text {
        objectName: "helpResultsHeading"
        visible: HelpModel.searching
        width: parent.width
        text: HelpModel.resultsHeading
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        font.weight: Font.DemiBold
        color: Theme.textMuted
        // Qt 6.4 has no live region; the status role is the nearest it offers.
        Accessible.role: Accessible.StatusBar
        Accessible.name: text
    }

    Card {
        objectName: "helpNoResults"
        visible: HelpModel.searching && HelpModel.matchCount === 0
        width: parent.width
        padding: 1.25 * Theme.rem
        Column {
            width: parent.width
            spacing: 0.75 * Theme.rem
            Text {
                width: parent.width
                text: Texts.t("help.noResultsBody")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                font.family: Theme.fontBody
                font.pixelSize: Theme.bodySize
                color: Theme.text
            }
            Flow {
                width: parent.width
                spacing: 0.5 * Theme.rem
                Repeater {
                    model: HelpModel.startingTopics
                    delegate: Button {
                        required property var modelData
                        variant: "soft"
                        size: "sm"
                        text: modelData.title
                        onClicked: {
                            screen.focusReasonForTopic = focusReason
                            Router.replace(HelpModel.topicLocation(modelData.id))
                        }
                    }
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 0.75 * Theme.rem
        Repeater {
            id: cards
            model: HelpModel.topics
            delegate: Column {
                id: entry
                required property string sectionHeading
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
                required property int index
                readonly property Item card: topicCard
                width: parent.width
                topPadding: sectionHeading.length > 0 && index > 0 ? 1.25 * Theme.rem : 0
                spacing: 0.75 * Theme.rem
                Text {
                    visible: entry.sectionHeading.length > 0
                    width: parent.width
                    text: entry.sectionHeading
                    wrapMode: Text.Wrap
                    font.family: Theme.fontDisplay
                    font.pixelSize: 1.125 * Theme.rem
                    font.weight: Theme.headingWeight
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Theme.headingLineHeight * font.pixelSize
                    color: Theme.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                HelpTopicCard {
                    id: topicCard
                    width: parent.width
                    topicId: entry.topicId
                    title: entry.title
                    summary: entry.summary
                    titleMarks: entry.titleMarks
                    summaryMarks: entry.summaryMarks
                    paragraphs: entry.paragraphs
                    goTo: entry.goTo
                    goToLabel: entry.goToLabel
                    isOpen: entry.isOpen
                    showsShortcuts: entry.showsShortcuts
                    onToggleRequested: HelpModel.toggle(entry.topicId)
                    onGoRequested: path => Router.navigate(path)
                }
            }
        }
    }
}
