import QtQuick
import QtTest
import Gladwhirl

// The shared pieces that draw words give each drawn text to assistive technology: a text Qt
// Quick does not expose by itself is not in the accessibility tree at all.
Item {
    id: host
    width: 800
    height: 900

    Component {
        id: fixture
        Column {
            width: host.width
            PageHeader { width: parent.width; title: "Habits"; subtitle: "Tiny counts." }
            Section { width: parent.width; title: "Today"; hint: "First in your next session." }
            EmptyState { width: parent.width; title: "Nothing parked"; body: "Park it here." }
            MutedText { width: parent.width; text: "Pick how long you have." }
            SmallCaps { width: parent.width; text: "Where you left off" }
            FieldLabel { text: "Due" }
            ShortcutList { width: parent.width }
        }
    }

    function drawnTexts(item, found) {
        if (!item.visible)
            return found
        // A Text item: the only type here with both of these.
        const isText = item.elide !== undefined && item.textFormat !== undefined
        if (isText && item.text.length > 0)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            host.drawnTexts(item.children[i], found)
        return found
    }

    TestCase {
        name: "HeardTexts"
        when: windowShown

        function test_everyDrawnTextIsNamedByItsWords() {
            const page = createTemporaryObject(fixture, host)
            waitForRendering(page)
            const texts = host.drawnTexts(page, [])
            // Titles, subtitle, hint, empty state, the loose texts and each shortcut's keys and
            // description.
            verify(texts.length > 10, texts.length)
            for (const text of texts) {
                const heard = [Accessible.StaticText, Accessible.Heading].includes(text.Accessible.role)
                // A key cap is heard through the cap that holds it.
                const cap = text.parent && text.parent.Accessible.role === Accessible.StaticText
                            && text.parent.Accessible.name === text.text
                verify(cap || (heard && text.Accessible.name === text.text), text.text)
            }
        }
    }
}
