import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The mini timer before the main window has a store: the idle line and the hide button only.
Item {
    id: host
    width: 240
    height: 132

    Component { id: panelComponent; MiniTimerPanel { anchors.fill: parent } }

    TestCase {
        name: "MiniTimerPanel"
        when: windowShown

        function test_idleShowsTheLineAndTheHideButton() {
            const panel = createTemporaryObject(panelComponent, host)
            verify(panel)
            verify(Find.find(panel, it => it.text === Texts.t("mini.idle") && it.visible))
            const hide = Find.find(panel, it => it.text === Texts.t("mini.hide") && it.visible)
            verify(hide)
            compare(hide.width, 24)
            verify(!Find.find(panel, it => it.text === Texts.t("mini.open") && it.visible))
        }
    }
}
