import QtQuick
import QtTest
import Gladwhirl
import "finders.js" as Find

Item {
    id: host
    width: 600
    height: 400

    Component { id: buttonComponent; Button { text: "Start" } }
    Component { id: switchComponent; Switch { text: "Sound" } }
    Component { id: dotsComponent; HabitDots {} }
    Component { id: iconComponent; Icon { size: 24 } }
    Component { id: starterComponent; StarterButton {} }
    Component { id: popComponent; Rectangle { id: box; property alias pop: pop; width: 50; height: 50; opacity: 0; Pop { id: pop; target: box } } }
    Component { id: headerComponent; PageHeader { width: 500; title: "Plan"; subtitle: "Shape the day" } }
    Component {
        id: actionsHeaderComponent
        PageHeader {
            title: "Wins for Wednesday, December 30"
            helpTopic: "wins"
            property alias hiddenAction: hiddenAction
            property alias lastAction: lastAction
            Button { id: hiddenAction; size: "sm"; text: "Close the day" }
            Button { id: lastAction; size: "sm"; text: "Calendar" }
        }
    }
    Component {
        id: pageComponent
        PageLayout {
            anchors.fill: parent
            Rectangle { width: parent.width; height: 300 }
            Rectangle { width: parent.width; height: 300 }
        }
    }
    SignalSpy { id: clickSpy; signalName: "clicked" }
    SignalSpy { id: helpSpy; signalName: "helpRequested" }

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            Appearance.setPreferences("light", "reduced")
        }

        function make(component, properties) {
            const item = createTemporaryObject(component, host, properties || {})
            verify(item)
            return item
        }

        function ring(control) {
            return Find.find(control.background, it => it.forced !== undefined && it.target === control)
                || Find.find(control.indicator, it => it.forced !== undefined && it.target === control)
        }

        // Channels within one step of 255: brightness() gives fractions.
        function sameColour(actual, expected, what) {
            const a = Qt.lighter(actual, 1), e = Qt.lighter(expected, 1)
            const close = ["r", "g", "b", "a"].every(c => Math.abs(a[c] - e[c]) <= 1.01 / 255)
            verify(close, (what || "") + " is " + actual + ", expected " + expected)
        }

        // Hover and press looks per variant, in both themes; the brightness steps are where a
        // wrong factor hides.
        function test_variantColours_data() {
            const rows = []
            const light = {
                primary: ["#b8323d", "#c13540", "#af303a", "#ffffff"],
                secondary: ["#fffdf8", "#f6ecda", "#f6ecda", "#2b2326"],
                soft: ["#ffe3dc", "#faded8", "#faded8", "#b8323d"],
                teal: ["#d7efe9", "#d3eae4", "#d3eae4", "#1d7268"],
                ghost: ["#00000000", "#f6ecda", "#f6ecda", "#6b5f62"]
            }
            for (const variant in light) {
                const [rest, hover, pressed, ink] = light[variant]
                rows.push({ tag: variant + " at rest", variant: variant, state: "", fill: rest, ink: ink })
                rows.push({ tag: variant + " hovered", variant: variant, state: "hover", fill: hover,
                            ink: variant === "ghost" ? "#2b2326" : ink })
                rows.push({ tag: variant + " pressed", variant: variant, state: "pressed", fill: pressed,
                            ink: variant === "ghost" ? "#2b2326" : ink })
            }
            return rows
        }
        function test_variantColours(data) {
            const button = make(buttonComponent, { variant: data.variant, previewState: data.state })
            sameColour(button.fill, data.fill, "fill")
            sameColour(button.contentItem.color, data.ink, "ink")
        }

        function test_realHoverAndPressUseTheSameLooks() {
            const button = make(buttonComponent, { variant: "secondary" })
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(() => button.hovered)
            sameColour(button.fill, "#f6ecda")
            mouseMove(host, host.width - 1, host.height - 1)
            tryVerify(() => !button.hovered)
            sameColour(button.fill, "#fffdf8")
        }

        function test_sizes_data() {
            return [
                { tag: "sm", size: "sm", height: 32, padding: 12, text: 14, radius: 12, family: "Nunito" },
                { tag: "md", size: "md", height: 40, padding: 16, text: 15, radius: 16, family: "Nunito" },
                { tag: "lg", size: "lg", height: 56, padding: 28, text: 18, radius: 16, family: "Fredoka" },
                { tag: "icon", size: "icon", height: 36, padding: 0, text: 15, radius: 12, family: "Nunito" }
            ]
        }
        function test_sizes(data) {
            const button = make(buttonComponent, { size: data.size, iconName: "play" })
            compare(button.height, data.height)
            compare(button.leftPadding, data.padding)
            compare(button.rightPadding, data.padding)
            compare(button.font.pixelSize, data.text)
            compare(button.font.family, data.family)
            compare(button.cornerRadius, data.radius)
            if (data.size === "icon") {
                compare(button.width, 36)
                // The text is the button's name, not drawn.
                compare(button.Accessible.name, "Start")
                verify(!Find.find(button.contentItem, it => it.text === "Start" && it.visible))
            }
        }

        function test_disabledIsHalfOpaqueAndIgnoresClicks() {
            const button = make(buttonComponent, { enabled: false })
            clickSpy.target = button
            clickSpy.clear()
            compare(button.opacity, 0.5)
            mouseClick(button)
            compare(clickSpy.count, 0)
        }

        function test_focusRingOnlyForKeyboardFocus_data() {
            return [
                { tag: "tab", reason: Qt.TabFocusReason, shown: true },
                { tag: "backtab", reason: Qt.BacktabFocusReason, shown: true },
                { tag: "shortcut", reason: Qt.ShortcutFocusReason, shown: true },
                { tag: "mouse", reason: Qt.MouseFocusReason, shown: false },
                { tag: "other", reason: Qt.OtherFocusReason, shown: false }
            ]
        }
        function test_focusRingOnlyForKeyboardFocus(data) {
            for (const component of [buttonComponent, switchComponent]) {
                const control = make(component)
                control.forceActiveFocus(data.reason)
                compare(ring(control).visible, data.shown)
                control.focus = false
                verify(!ring(control).visible)
            }
        }

        function test_clickLeavesNoRingButTabDoes() {
            const button = make(buttonComponent)
            mouseClick(button)
            verify(button.activeFocus)
            verify(!ring(button).visible)
            const ringItem = ring(button)
            compare(ringItem.border.width, 2)
            compare(ringItem.anchors.margins, -4)
            compare(ringItem.radius, 8)
        }

        function test_switchToggles() {
            const control = make(switchComponent)
            const thumb = findChild(control, "thumb")
            verify(!control.checked)
            verify(!control.Accessible.checked)
            compare(thumb.x, 2)
            mouseClick(control)
            verify(control.checked)
            verify(control.Accessible.checked)
            compare(thumb.x, 1.3 * 16)
            sameColour(control.indicator.color, Theme.teal)
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(!control.checked)
            verify(!control.Accessible.checked)
            compare(control.indicator.width, 44)
            compare(control.indicator.height, 24)
        }

        function test_habitDots_data() {
            return [
                { tag: "full day", day: 3, colour: "#2a9d8f", ring: 0, opacity: 1, today: false },
                { tag: "tiny day", day: 5, colour: "#00000000", ring: 2, opacity: 1, today: false },
                { tag: "missed day", day: 4, colour: "#eadcc4", ring: 0, opacity: 1, today: false },
                { tag: "today, nothing yet", day: 10, colour: "#eadcc4", ring: 0, opacity: 1, today: true },
                { tag: "day to come", day: 11, colour: "#eadcc4", ring: 0, opacity: 0.4, today: false },
                { tag: "full day to come", day: 20, colour: "#2a9d8f", ring: 0, opacity: 1, today: false }
            ]
        }
        function test_habitDots(data) {
            const dots = make(dotsComponent, { daysInMonth: 30, today: 10, title: "3 days",
                                               results: { 3: "full", 5: "tiny", 20: "full" } })
            const day = findChild(dots, "day" + data.day)
            const dot = findChild(day, "dot")
            sameColour(dot.color, data.colour)
            compare(dot.border.width, data.ring)
            fuzzyCompare(dot.opacity, data.opacity, 1e-6)
            compare(findChild(day, "todayRing").visible, data.today)
            compare(day.width, 8)
        }

        function test_habitDotsWrapThreePixelsApartAsOneImage() {
            const dots = make(dotsComponent, { width: 50, daysInMonth: 31, today: 1, title: "Walk: 2 days" })
            compare(findChild(dots, "day2").x - findChild(dots, "day1").x, 11)
            // 50 px hold four dots a row.
            compare(findChild(dots, "day5").x, 0)
            compare(findChild(dots, "day5").y, 11)
            compare(dots.Accessible.role, Accessible.Graphic)
            compare(dots.Accessible.name, "Walk: 2 days")
        }

        function test_popLandsAtOnceWithReducedMotion() {
            const box = make(popComponent)
            box.scale = 0.5
            box.pop.play()
            compare(box.opacity, 1)
            compare(box.scale, 1)
            verify(!box.pop.running)
        }

        function test_popAnimatesWithFullMotion() {
            Appearance.setPreferences("light", "full")
            const box = make(popComponent)
            box.pop.play()
            verify(box.pop.running)
            verify(box.opacity < 1)
            tryVerify(() => !box.pop.running, 1000)
            compare(box.opacity, 1)
            compare(box.scale, 1)
        }

        function test_iconDrawnInItsColour_data() {
            return [{ tag: "teal", colour: "#2a9d8f" }, { tag: "coral", colour: "#b8323d" }]
        }
        function test_iconDrawnInItsColour(data) {
            const icon = make(iconComponent, { name: "square-parking", color: data.colour })
            tryCompare(icon, "status", Image.Ready)
            waitForRendering(icon)
            const image = grabImage(icon)
            compare(image.width, 24)
            // The left side of the square: a 2-unit stroke centred on x = 3 of the 24-unit grid.
            let found = false
            for (let y = 8; y < 16; ++y)
                found = found || Qt.colorEqual(image.pixel(3, y), data.colour)
            verify(found, "no pixel in " + data.colour + " at x = 3")
        }

        function test_starterText_data() {
            return [
                { tag: "one minute", props: { minutes: 1 }, text: "Just 1 minute" },
                { tag: "five minutes", props: { minutes: 5 }, text: "Just 5 minutes" },
                { tag: "caller's label", props: { minutes: 5, label: "Start small" }, text: "Start small" }
            ]
        }
        function test_starterText(data) {
            const button = make(starterComponent, data.props)
            compare(button.text, data.text)
            compare(button.size, "lg")
            compare(button.variant, "secondary")
            compare(button.iconName, "timer")
            compare(button.iconSize, 20)
            compare(button.toolTip, "Starting is the hard part. Do a few minutes, then decide.")
        }

        function test_headerHelpButton_data() {
            return [{ tag: "with a topic", topic: "plan", shown: true },
                    { tag: "without one", topic: "", shown: false }]
        }
        function test_headerHelpButton(data) {
            const header = make(headerComponent, { helpTopic: data.topic })
            const help = findChild(header, "helpButton")
            compare(help.visible, data.shown)
            if (!data.shown)
                return
            helpSpy.target = header
            helpSpy.clear()
            compare(help.width, 32)
            compare(help.Accessible.name, "Help with this screen")
            mouseClick(help)
            compare(helpSpy.count, 1)
            compare(helpSpy.signalArguments[0][0], "plan")
        }

        // A hidden action leaves no gap at the right; in a narrow header a long title wraps
        // inside it and the actions go under it.
        function test_headerActionsAndLongTitle_data() {
            return [{ tag: "wide, both actions", width: 900, hide: false, sideBySide: true },
                    { tag: "wide, one hidden", width: 900, hide: true, sideBySide: true },
                    { tag: "narrow, one hidden", width: 300, hide: true, sideBySide: false }]
        }
        function test_headerActionsAndLongTitle(data) {
            const header = make(actionsHeaderComponent, { width: data.width })
            header.hiddenAction.visible = !data.hide
            compare(header.sideBySide, data.sideBySide)
            // The actions' row lays out at the next polish.
            const lastEdge = () => header.lastAction.mapToItem(header, 0, 0).x
                                   + (data.sideBySide ? header.lastAction.width : 0)
            tryCompare({ get edge() { return lastEdge() } }, "edge", data.sideBySide ? header.width : 0)
            const heading = Find.find(header, it => it.text === header.title)
            const help = findChild(header, "helpButton")
            verify(heading.mapToItem(header, 0, 0).x + heading.width + help.width <= header.width)
            verify(help.mapToItem(header, 0, 0).x + help.width <= header.width)
            compare(heading.lineCount > 1, !data.sideBySide)
        }

        // The test window is 600 px wide: below 640 the page keeps 1 rem across, 1.5 rem down.
        function test_pageLayoutInANarrowWindow() {
            const page = make(pageComponent)
            const column = findChild(page, "pageColumn")
            compare(column.width, 600 - 32)
            compare(column.x, 16)
            compare(column.y, 24)
            compare(column.spacing, 24)
            compare(page.contentHeight, 300 + 24 + 300 + 2 * 24)
        }
    }
}
