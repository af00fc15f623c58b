import QtQuick
import QtQuick.Controls.Basic
import Gladwhirl

// The main window once the store is ready: the current route's screen inside the shell (the
// navigation, the running block, the overlays), or alone for the welcome tour. A screen that
// cannot be drawn puts the error screen in place of everything.
FocusScope {
    id: shell
    readonly property bool wide: width >= 48 * Theme.rem
    readonly property bool framed: Router.inShell
    property string screenError: ""
    property bool shortcutsOpen: false

    function go(path) { Router.navigate(path) }

    // The screen's first control in the tab order, or null when it has none.
    function firstInScreen() {
        for (let item = skipLink.nextItemInFocusChain(true); item && item !== skipLink;
             item = item.nextItemInFocusChain(true)) {
            if (main.holds(item))
                return item
        }
        return null
    }

    Component.onCompleted: ShellKeys.attach(Window.window, screenHost)
    Component.onDestruction: ShellKeys.attach(null)

    Connections {
        target: ShellKeys
        function onShortcutsRequested() { shell.shortcutsOpen = true }
    }
    Connections {
        target: Failures
        function onScreenFailed(errorText) { shell.screenError = errorText }
    }

    // The mouse's own back and forward buttons walk the history, wherever the pointer is.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton | Qt.ForwardButton
        onClicked: mouse => mouse.button === Qt.BackButton ? Router.back() : Router.forward()
    }

    ErrorScreen {
        anchors.fill: parent
        visible: shell.screenError.length > 0
        errorText: shell.screenError
        onReloadRequested: Startup.reload()
    }

    Item {
        id: frame
        anchors.fill: parent
        visible: shell.screenError.length === 0

        SkipLink {
            id: skipLink
            // The welcome tour has no navigation to skip.
            visible: shell.framed
            onSkip: main.forceActiveFocus(Qt.OtherFocusReason)
        }

        Sidebar {
            id: sidebar
            visible: shell.framed && shell.wide
            width: visible ? implicitWidth : 0
            height: parent.height
            onGo: path => shell.go(path)
        }

        // The narrow layout's bars are made the first time the window is narrow.
        FirstUseLoader {
            id: header
            visible: shell.framed && !shell.wide
            wanted: visible
            x: sidebar.width
            width: parent.width - x
            height: visible && item ? item.implicitHeight : 0
            sourceComponent: HeaderBar { onGo: path => shell.go(path) }
        }

        ScrollRegion {
            id: main
            objectName: "main"
            // While the moment toast shows, the scrolling area ends above it, so it covers no
            // part of a screen; the control with the focus stays in view.
            readonly property real toastBand: toast.visible
                ? Math.max(0, frame.height - bottomBar.height - toast.y + 0.5 * Theme.rem) : 0
            onToastBandChanged: {
                if (holds(Window.activeFocusItem))
                    reveal(Window.activeFocusItem, false)
            }
            x: sidebar.width
            y: header.height
            width: parent.width - x
            height: parent.height - y - bottomBar.height - toastBand
            contentWidth: width
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: false
            Accessible.role: Accessible.Pane
            // Reached by "Skip to content": Tab goes on into the screen from here. Qt's own tab
            // chain would lead from the region back round to the navigation.
            Keys.onTabPressed: event => {
                const first = activeFocus ? shell.firstInScreen() : null
                if (first)
                    first.forceActiveFocus(Qt.TabFocusReason)
                else
                    event.accepted = false
            }
            ScrollBar.vertical: ScrollBar {
                width: 6
                policy: main.contentHeight > main.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            Column {
                id: column
                width: main.width
                topPadding: failure.visible ? Theme.rem : 0
                FailureNotice {
                    id: failure
                    x: Theme.rem
                    width: parent.width - 2 * Theme.rem
                }
                ScreenHost {
                    id: screenHost
                    width: parent.width
                    height: Math.max(main.height, implicitHeight)
                    onFailed: errorText => shell.screenError = errorText
                    // Every route opens at its top, whatever the one before it had scrolled to.
                    onScreenKeyChanged: main.toTop()
                }
            }
        }

        FirstUseLoader {
            id: bottomBar
            visible: shell.framed && !shell.wide
            wanted: visible
            anchors.bottom: parent.bottom
            width: parent.width
            height: visible && item ? item.implicitHeight : 0
            sourceComponent: BottomBar { onGo: path => shell.go(path) }
        }

        MomentToast {
            id: toast
            objectName: "momentToast"
            visible: shell.framed && Shell.momentVisible
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: (shell.wide ? 1.5 : 1) * Theme.rem
            anchors.bottomMargin: (shell.wide ? 1.5 : 5) * Theme.rem
            z: 5
        }
    }

    // The dialogs and the page's own windows are made when first asked for, and named by
    // address so that even their types load only then: most starts open none of them.
    FirstUseLoader {
        wanted: SessionPromptModel.open
        source: "../screens/session/SessionPrompt.qml"
    }

    FirstUseLoader {
        wanted: Away.open
        source: "../screens/focus/AwayCheckIn.qml"
    }

    FirstUseLoader {
        anchors.fill: parent
        z: 20
        wanted: PageWindows.captureOpen || PageWindows.miniOpen
        source: "InPageWindows.qml"
    }

    FirstUseLoader {
        id: shortcuts
        wanted: shell.shortcutsOpen
        source: "ShortcutsDialog.qml"
        onLoaded: item.open = Qt.binding(() => shell.shortcutsOpen)
        Connections {
            target: shortcuts.item
            function onCloseRequested() { shell.shortcutsOpen = false }
            function onAllTopicsRequested() {
                shell.shortcutsOpen = false
                shell.go("/help")
            }
        }
    }
}
