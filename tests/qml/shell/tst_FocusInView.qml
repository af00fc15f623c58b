import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The screens inside the narrow shell over a real store: a control far down a screen that takes
// the keyboard focus ends up in the main region's view, above the plan's action bar, and every
// route opens at its top whatever the last one had scrolled to.
Item {
    id: host
    width: 420
    height: 760

    Component { id: shellComponent; AppShell { anchors.fill: parent } }

    TestCase {
        name: "FocusInView"
        when: windowShown

        property var shell: null
        property var main: null

        function open(location, onboarded) {
            testStore.open(onboarded !== false)
            Router.navigate(location)
            shell = createTemporaryObject(shellComponent, host)
            waitForRendering(shell)
            main = Find.find(shell, it => it.objectName === "main")
        }
        function cleanup() {
            if (shell)
                shell.destroy()
            shell = null
            testStore.close()
        }
        function named(name) {
            return Find.find(shell, it => it.objectName === name && it.visible)
        }
        function byText(text) {
            return Find.find(shell, it => it.text === text && it.visible && it.focusPolicy !== undefined)
        }
        // True when the item lies inside what the region shows, above anything held over it.
        function inView(item) {
            const top = item.mapToItem(main, 0, 0).y
            const bottom = top + item.height
            const covered = main.cover && !isInside(item, main.cover) ? main.cover.height : 0
            return top >= 0 && bottom <= main.height - covered
        }
        function isInside(item, outer) {
            for (let it = item; it; it = it.parent) {
                if (it === outer)
                    return true
            }
            return false
        }

        function test_aControlFarDownComesIntoView_data() {
            return [
                { tag: "settings' lunch break", location: "/settings", target: () => named("switch_lunchEnabled") },
                { tag: "settings' last button", location: "/settings", target: () => named("replayTour") },
                { tag: "the habit editor's save", location: "/habits/new",
                  prepare: () => mouseClick(named("library-walk")), target: () => named("save") },
                { tag: "the plan builder's add buttons", location: "/plan", target: () => byText("Break") },
                { tag: "the tour's habits step", location: "/onboarding", onboarded: false,
                  prepare: () => TourModel.goTo(2), target: () => byText("Next") }
            ]
        }
        function test_aControlFarDownComesIntoView(data) {
            open(data.location, data.onboarded)
            if (data.prepare) {
                data.prepare()
                waitForRendering(shell)
            }
            const target = data.target()
            verify(target, "the control exists")
            verify(!inView(target), "starts below the fold, at " + target.mapToItem(main, 0, 0).y + " of " + main.height)
            target.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => inView(target), 5000, "at " + target.mapToItem(main, 0, 0).y)
        }

        function test_theBuilderKeepsFocusClearOfItsActionBar() {
            open("/plan")
            tryVerify(() => !!main.cover)
            const target = byText("Break")
            target.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => inView(target))
            const bottom = target.mapToItem(main, 0, 0).y + target.height
            verify(bottom <= main.height - main.cover.height, "under the bar at " + bottom)
        }

        function test_everyRouteOpensAtItsTop() {
            open("/settings")
            named("replayTour").forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => main.contentY > 0)
            Router.navigate("/habits")
            compare(main.contentY, 0)
            main.contentY = main.contentHeight - main.height
            Router.back()
            compare(Router.path, "/settings")
            compare(main.contentY, 0)
        }
    }
}
