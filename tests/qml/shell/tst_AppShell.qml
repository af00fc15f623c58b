import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The shell without a store: layouts by width, navigation by click and by key, the Organise
// group, the shortcuts list and the skip link. Keys go through the window, as a user's do.
Item {
    id: host
    width: 1100
    height: 760

    Component { id: shellComponent; AppShell { anchors.fill: parent } }
    Component { id: fieldComponent; TextInput { width: 100; height: 20 } }
    Component { id: spacerComponent; Item { width: 10; height: 300 } }

    TestCase {
        id: testCase
        name: "AppShell"
        when: windowShown

        function init() {
            host.width = 1100
            Router.navigate("/")
            if (!Organise.open)
                Organise.toggle()
        }

        function make() {
            const shell = createTemporaryObject(shellComponent, host)
            verify(shell)
            waitForRendering(shell)
            return shell
        }
        function navItem(shell, text) {
            return Find.find(shell, it => it.text === text && it.current !== undefined && it.visible)
        }

        function test_layoutFollowsTheWindowWidth_data() {
            return [{ tag: "wide", width: 1100, wide: true }, { tag: "edge", width: 768, wide: true },
                    { tag: "narrow", width: 767, wide: false }, { tag: "phone", width: 420, wide: false }]
        }
        function test_layoutFollowsTheWindowWidth(data) {
            const shell = make()
            host.width = data.width
            compare(shell.wide, data.wide)
            const sidebar = Find.find(shell, it => it.toString().startsWith("Sidebar"))
            const bottom = Find.find(shell, it => it.toString().startsWith("BottomBar"))
            compare(sidebar.visible, data.wide)
            // The bottom bar is made only once the window is narrow.
            compare(!!bottom && bottom.visible, !data.wide)
        }

        function test_clickingAnItemGoesThereAndMarksItCurrent() {
            const shell = make()
            mouseClick(navItem(shell, "Plan"))
            compare(Router.path, "/plan")
            verify(navItem(shell, "Plan").current)
            verify(!navItem(shell, "Today").current)
        }

        function test_shortcutKeys_data() {
            return [
                { tag: "ctrl+3 while typing", key: Qt.Key_3, mods: Qt.ControlModifier, typing: true, path: "/projects" },
                { tag: "ctrl+shift+3", key: Qt.Key_3, mods: Qt.ControlModifier | Qt.ShiftModifier, typing: false, path: "/" },
                { tag: "ctrl+9", key: Qt.Key_9, mods: Qt.ControlModifier, typing: false, path: "/settings" },
                { tag: "F1 while typing", key: Qt.Key_F1, mods: Qt.NoModifier, typing: true, path: "/help" },
                { tag: "plain digit", key: Qt.Key_2, mods: Qt.NoModifier, typing: false, path: "/" }
            ]
        }
        function test_shortcutKeys(data) {
            const shell = make()
            if (data.typing) {
                const field = createTemporaryObject(fieldComponent, shell)
                field.forceActiveFocus()
            }
            keyClick(data.key, data.mods)
            compare(Router.path, data.path)
        }

        function test_altArrowsMoveThroughHistory() {
            make()
            Router.navigate("/plan")
            Router.navigate("/tasks")
            keyClick(Qt.Key_Left, Qt.AltModifier)
            compare(Router.path, "/plan")
            keyClick(Qt.Key_Right, Qt.AltModifier)
            compare(Router.path, "/tasks")
        }

        function test_questionMarkOpensTheShortcutsAndEscapeAsksToClose() {
            const shell = make()
            const isShortcuts = it => it.toString().startsWith("ShortcutsDialog")
            // Made at the first asking, not with the shell.
            verify(!Find.find(shell, isShortcuts))
            keyClick("?")
            const dialog = Find.find(shell, isShortcuts)
            verify(dialog.open)
            keyClick(Qt.Key_Escape)
            verify(!dialog.open)
        }

        function test_spaceOnAFocusedItemPressesIt() {
            const shell = make()
            const plan = navItem(shell, "Plan")
            plan.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(Router.path, "/plan")
        }

        function test_organiseGroupFoldsAwayAndItsHeaderStandsIn() {
            const shell = make()
            Router.navigate("/projects/abc")
            const header = Find.find(shell, it => it.objectName === "organiseHeader")
            verify(!header.current)
            mouseClick(header)
            verify(!Organise.open)
            verify(!navItem(shell, "Projects"))
            verify(header.current)
            mouseClick(header)
            verify(navItem(shell, "Projects").current)
        }

        function test_noParkingNumberAtZero() {
            const shell = make()
            const counts = []
            Find.find(shell, it => { if (it.objectName === "navCount" && it.visible) counts.push(it); return false })
            compare(counts.length, 0)
        }

        function test_skipLinkTakesFocusToTheMainRegion() {
            const shell = make()
            Router.navigate("/plan")
            const skip = Find.find(shell, it => it.toString().startsWith("SkipLink"))
            skip.forceActiveFocus(Qt.TabFocusReason)
            compare(skip.opacity, 1)
            keyClick(Qt.Key_Return)
            const main = Find.find(shell, it => it.objectName === "main")
            verify(main.activeFocus)
            compare(Router.path, "/plan")
        }

        // While the moment toast shows, the scrolling area ends above it in both layouts, and
        // a control that had the focus down there is scrolled into view.
        function test_toastCoversNoPartOfTheScreen_data() {
            return [{ tag: "wide", width: 1100 }, { tag: "narrow", width: 420 }]
        }
        function test_toastCoversNoPartOfTheScreen(data) {
            host.width = data.width
            const shell = make()
            const main = Find.find(shell, it => it.objectName === "main")
            const toast = Find.find(shell, it => it.objectName === "momentToast")
            // A screen taller than the window, with a field near the window's bottom edge.
            createTemporaryObject(spacerComponent, main.contentItem.children[0])
            const field = createTemporaryObject(fieldComponent, main.contentItem,
                                                { y: main.height - 30 })
            field.forceActiveFocus()
            const fullHeight = main.height
            toast.visible = true
            verify(toast.height > 0)
            verify(main.mapToItem(shell, 0, main.height).y <= toast.mapToItem(shell, 0, 0).y)
            verify(main.height < fullHeight)
            tryVerify(() => field.mapToItem(main, 0, field.height).y <= main.height)
            toast.visible = false
            compare(main.height, fullHeight)
        }

        // Another day's wins or another project is a screen of its own, not the last one kept.
        function test_otherParametersBuildTheScreenAfresh() {
            const shell = make()
            const host = Find.find(shell, it => it.screenKey !== undefined)
            Router.navigate("/projects/a")
            const first = host.screen
            verify(first)
            Router.navigate("/projects/b")
            verify(host.screen)
            verify(host.screen !== first)
        }
    }
}
