import QtQuick
import QtQuick.Window
import Gladwhirl

Window {
    id: window
    color: Theme.bg
    visible: false

    Loader {
        focus: true
        anchors.fill: parent
        sourceComponent: Startup.state === "ready" ? frame
                       : Startup.state === "failed" ? failure : loading
    }
    Component { id: loading; LoadingScreen {} }
    Component { id: frame; AppShell {} }
    Component {
        id: failure
        ErrorScreen {
            errorText: Startup.errorText
            onReloadRequested: Startup.reload()
        }
    }
}
