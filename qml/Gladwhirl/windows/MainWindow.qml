import QtQuick
import QtQuick.Window
import Gladwhirl

// The first frame needs the loading screen alone. The shell and the error screen are named by
// address, not by type, so their many types load when they are shown rather than holding that
// first frame back.
Window {
    id: window
    color: Theme.bg
    visible: false

    Loader {
        focus: true
        anchors.fill: parent
        source: Startup.state === "ready" ? "../shell/AppShell.qml"
              : Startup.state === "failed" ? "../screens/StartupFailure.qml"
              : "../screens/LoadingScreen.qml"
    }
}
