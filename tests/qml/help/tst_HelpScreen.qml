import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The help screen inside the shell (no store: the hotkeys are the defaults): searching through
// the address, the keys of the search field, topics opened from the address and scrolled to,
// and the way back from no results.
Item {
    id: host
    width: 1100
    height: 760

    Component { id: shellComponent; AppShell { anchors.fill: parent } }

    TestCase {
        name: "HelpScreen"
        when: windowShown

        function open(location) {
            Router.navigate(location)
            const shell = createTemporaryObject(shellComponent, host)
            verify(shell)
            waitForRendering(shell)
            return shell
        }
        function search(shell) {
            return Find.find(shell, it => it.objectName === "helpSearch")
        }
        function cards(shell) {
            const found = []
            const collect = item => {
                if (item.objectName && item.objectName.startsWith("helpTopic_") && item.visible)
                    found.push(item)
                for (const kid of Array.from(item.children || []))
                    collect(kid)
            }
            collect(shell)
            return found
        }
        function card(shell, id) {
            return Find.find(shell, it => it.objectName === "helpTopic_" + id)
        }

        function test_typingSearchesThroughTheAddress() {
            const shell = open("/help")
            const field = search(shell)
            verify(field.activeFocus)
            keyClick("p"); keyClick("a"); keyClick("u"); keyClick("s"); keyClick("i")
            keyClick("n"); keyClick("g")
            compare(Router.location, "/help?q=pausing")
            tryCompare(cards(shell), "length", 4)
            compare(cards(shell).map(c => c.topicId), ["pauseSkip", "timer", "what", "habits"])
            const heading = Find.find(shell, it => it.objectName === "helpResultsHeading")
            compare(heading.text, "4 topics match \"pausing\"")
            const title = Find.find(card(shell, "pauseSkip"), it => it.marks !== undefined)
            tryVerify(() => title.boxes.length === 1 && title.boxes[0].right > title.boxes[0].x)
        }

        function test_escape_data() {
            return [{ tag: "empties a field with text", location: "/help?q=pause", after: "/help" },
                    { tag: "does nothing in an empty field", location: "/help", after: "/help" }]
        }
        function test_escape(data) {
            const shell = open(data.location)
            const field = search(shell)
            field.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(Router.location, data.after)
            compare(field.text, "")
            verify(field.activeFocus)
        }

        function test_clearButtonEmptiesTheSearch() {
            const shell = open("/help?q=export")
            const clear = Find.find(shell, it => it.objectName === "helpClear")
            verify(clear.visible)
            mouseClick(clear)
            compare(Router.location, "/help")
            compare(search(shell).text, "")
            verify(!clear.visible)
            compare(cards(shell).length, 33)
        }

        function test_slash_data() {
            return [{ tag: "from a topic focuses the search", inField: false, mods: Qt.NoModifier, focused: true, typed: "" },
                    { tag: "with control does not", inField: false, mods: Qt.ControlModifier, focused: false, typed: "" },
                    { tag: "while typing types", inField: true, mods: Qt.NoModifier, focused: true, typed: "/" }]
        }
        function test_slash(data) {
            const shell = open("/help")
            const field = search(shell)
            if (!data.inField)
                Find.find(card(shell, "what"), it => it.objectName === "helpTopicHeader")
                    .forceActiveFocus(Qt.TabFocusReason)
            keyClick("/", data.mods)
            compare(field.activeFocus, data.focused)
            compare(field.text, data.typed)
        }

        function test_topicInTheAddressOpensAndScrollsToIt_data() {
            return [{ tag: "browsing", location: "/help?topic=export", id: "export", count: 33 },
                    { tag: "with a search", location: "/help?q=pause&topic=timer", id: "timer", count: 4 }]
        }
        function test_topicInTheAddressOpensAndScrollsToIt(data) {
            const shell = open(data.location)
            verify(!search(shell).activeFocus)
            const target = card(shell, data.id)
            verify(target.isOpen)
            compare(cards(shell).length, data.count)
            const main = Find.find(shell, it => it.objectName === "main")
            tryVerify(() => main.contentY > 0)
            const top = target.mapToItem(main, 0, 0).y
            verify(Math.abs(top) < 1 || main.contentY === main.contentHeight - main.height,
                   "card top at " + top)
        }

        function test_noResultsOffersTopicsToStartFrom() {
            const shell = open("/help?q=sleep%20zebra")
            compare(cards(shell).length, 0)
            const none = Find.find(shell, it => it.objectName === "helpNoResults")
            verify(none.visible)
            mouseClick(Find.byText(none, "Choose how long a session is"))
            compare(Router.query, { topic: "sessionLength" })
            compare(search(shell).text, "")
            verify(!none.visible)
            const target = card(shell, "sessionLength")
            tryVerify(() => target.isOpen)
            // Opened far down the sections, and brought to the top of the view.
            const main = Find.find(shell, it => it.objectName === "main")
            tryVerify(() => Math.abs(target.mapToItem(main, 0, 0).y) < 1, 5000,
                      "card top at " + target.mapToItem(main, 0, 0).y)
        }

        function test_headerOpensAndClosesItsTopic() {
            const shell = open("/help")
            const target = card(shell, "shortcuts")
            const header = Find.find(target, it => it.objectName === "helpTopicHeader")
            verify(!target.isOpen)
            // Far down the page, so by keyboard.
            header.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(target.isOpen)
            verify(Find.find(target, it => it.objectName === "helpShortcuts").visible)
            verify(!Find.find(target, it => it.objectName === "helpGoTo").visible)
            keyClick(Qt.Key_Space)
            verify(!target.isOpen)
        }

        function test_goToLeavesForTheTopicsScreen() {
            const shell = open("/help?topic=parking")
            const go = Find.find(card(shell, "parking"), it => it.objectName === "helpGoTo")
            compare(go.text, "Go to Parking lot")
            mouseClick(go)
            compare(Router.path, "/parking")
        }
    }
}
