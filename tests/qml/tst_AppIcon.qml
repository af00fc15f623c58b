import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

Item {
    id: host
    width: 200
    height: 200

    Component { id: iconComponent; AppIcon {} }

    TestCase {
        name: "AppIcon"
        when: windowShown

        function test_birdOnARoundedTile_data() {
            return [{ tag: "default", size: undefined, expected: 32 }, { tag: "64", size: 64, expected: 64 }]
        }
        function test_birdOnARoundedTile(data) {
            const icon = createTemporaryObject(iconComponent, host, data.size === undefined ? {} : { size: data.size })
            compare(icon.width, data.expected)
            compare(icon.height, data.expected)
            fuzzyCompare(icon.radius, 0.28 * data.expected, 1e-9)
            verify(Qt.colorEqual(icon.color, Theme.surface2))
            const bird = Find.mascot(icon)
            fuzzyCompare(bird.height, 0.8 * data.expected, 1e-9)
            const centre = bird.mapToItem(icon, bird.width / 2, bird.height / 2)
            fuzzyCompare(centre.x, data.expected / 2, 1e-9)
            fuzzyCompare(centre.y, data.expected / 2, 1e-9)
            compare(icon.Accessible.ignored, true)
            compare(bird.Accessible.ignored, true)
        }
    }
}
