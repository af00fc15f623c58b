import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

Item {
    id: host
    width: 400
    height: 200

    Component { id: wordmarkComponent; Wordmark {} }

    TestCase {
        name: "Wordmark"
        when: windowShown

        function test_birdStandsInForTheI_data() {
            return [{ tag: "default", size: undefined, expected: 28 }, { tag: "26", size: 26, expected: 26 },
                    { tag: "48", size: 48, expected: 48 }]
        }
        function test_birdStandsInForTheI(data) {
            const mark = createTemporaryObject(wordmarkComponent, host,
                                               data.size === undefined ? {} : { size: data.size })
            waitForRendering(mark)
            const before = Find.byText(mark, "gladwh")
            const after = Find.byText(mark, "rl")
            const bird = Find.mascot(mark)
            verify(before && after && bird)
            fuzzyCompare(bird.height, 1.05 * data.expected, 1e-9)

            // Left to right: "gladwh", the bird, "rl", all inside the wordmark's own width.
            const beforeEnd = before.mapToItem(mark, before.width, 0).x
            const birdStart = bird.mapToItem(mark, 0, 0).x
            const birdEnd = bird.mapToItem(mark, bird.width, 0).x
            const afterStart = after.mapToItem(mark, 0, 0).x
            verify(beforeEnd <= birdStart && birdEnd <= afterStart)
            verify(afterStart + after.width <= mark.implicitWidth + 0.5)

            // Standing on the letters' baseline with a small margin, not floating or sunk.
            const baseline = before.mapToItem(mark, 0, before.baselineOffset).y
            const feet = bird.mapToItem(mark, 0, bird.height).y
            verify(feet <= baseline && baseline - feet <= 0.05 * data.expected,
                   "feet at " + feet + ", baseline at " + baseline)
        }

        function test_isOneImageNamedGladwhirl() {
            const mark = createTemporaryObject(wordmarkComponent, host)
            compare(mark.Accessible.role, Accessible.Graphic)
            compare(mark.Accessible.name, "gladwhirl")
            compare(Find.mascot(mark).Accessible.ignored, true)
        }
    }
}
