import QtQuick
import Gladwhirl
import "../../controls/scrolling.js" as Scrolling

// "/focus": the running block, the moment between blocks, or nothing running, as the model
// decides. The running view is built afresh for every block, so a typed note or an open step
// never carries over; "?wrap=1" opens the wrap-up step once and leaves the address.
PageLayout {
    id: page
    implicitHeight: contentHeight

    readonly property string view: FocusModel.view
    readonly property string runningId: view === "running" ? (FocusModel.block.id || "") : ""

    // Space, E, W and S are read from the whole window, wherever the focus is.
    readonly property var keysWindow: Window.window
    onKeysWindowChanged: FocusModel.attachKeys(keysWindow)

    Component.onCompleted: {
        FocusModel.active = true
        takeWrapQuery()
    }
    Component.onDestruction: {
        FocusModel.attachKeys(null)
        FocusModel.active = false
    }

    function takeWrapQuery() {
        if (Router.query.wrap !== "1")
            return
        FocusModel.openWrap()
        Qt.callLater(() => Router.replace("/focus"))
    }

    Connections {
        target: Router
        function onRouteChanged() { if (Router.screen === "focus") page.takeWrapQuery() }
    }

    // Each block, the moment between blocks and the empty timer open at their top: none of
    // them keeps the scroll of the one before.
    readonly property string face: view + " " + runningId
    onFaceChanged: Scrolling.toTop(page)

    onRunningIdChanged: {
        running.active = false
        running.active = runningId.length > 0
    }

    Loader {
        id: running
        width: parent.width
        active: page.runningId.length > 0
        visible: active
        sourceComponent: RunningBlockView {}
    }
    Loader {
        width: parent.width
        active: page.view === "transition"
        visible: active
        sourceComponent: TransitionView {}
    }
    Loader {
        width: parent.width
        active: page.view === "nothing"
        visible: active
        sourceComponent: NothingRunningView {}
    }
}
