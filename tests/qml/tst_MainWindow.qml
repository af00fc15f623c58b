import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

// The main window picks its screen from the start-up state and hands Reload back to start-up.
TestCase {
    id: testCase
    name: "MainWindow"

    Component { id: windowComponent; MainWindow { width: 800; height: 600 } }

    function cleanup() {
        Startup.state = "loading"
        Startup.errorText = ""
    }

    function makeWindow(state) {
        Startup.state = state
        Startup.errorText = "file is not a database"
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        return window
    }

    function test_screenFollowsTheState_data() {
        return [
            { tag: "loading", state: "loading", shows: "Warming up the wobblebird…" },
            { tag: "failed", state: "failed", shows: "file is not a database" },
            { tag: "ready", state: "ready", shows: "gladwh" }
        ]
    }
    function test_screenFollowsTheState(data) {
        const window = makeWindow(data.state)
        verify(Find.byText(window.contentItem, data.shows))
    }

    function test_screenChangesWhenStartUpFinishes() {
        const window = makeWindow("loading")
        Startup.state = "failed"
        verify(Find.byText(window.contentItem, "Something tripped over its own feet"))
        verify(!Find.byText(window.contentItem, "Warming up the wobblebird…"))
    }

    function test_reloadRunsStartUpAgain() {
        const window = makeWindow("failed")
        const before = Startup.reloads
        Find.byText(window.contentItem, "Reload").clicked()
        compare(Startup.reloads, before + 1)
    }
}
