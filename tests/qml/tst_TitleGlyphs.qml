import QtQuick
import QtTest
import Gladwhirl

// A title of zero-width-joined emoji draws as one picture in the app's fonts, not as its parts.
Item {
    id: host
    width: 400
    height: 200

    Text { id: one; font.family: Theme.fontBody; font.pixelSize: 24; text: "\u{1F468}" }
    Text { id: family; font.family: Theme.fontBody; font.pixelSize: 24; text: "\u{1F468}\u200D\u{1F469}\u200D\u{1F467}" }
    Text { id: display; font.family: Theme.fontDisplay; font.pixelSize: 24; text: "\u{1F9D8}\u200D\u2640\uFE0F" }
    Text { id: displayOne; font.family: Theme.fontDisplay; font.pixelSize: 24; text: "\u{1F9D8}" }

    TestCase {
        name: "TitleGlyphs"
        when: windowShown

        function test_joined_emoji_are_one_picture() {
            verify(one.contentWidth > 0)
            fuzzyCompare(family.contentWidth, one.contentWidth, 2)
            fuzzyCompare(display.contentWidth, displayOne.contentWidth, 2)
        }
    }
}
