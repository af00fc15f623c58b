import QtQuick
import QtTest
import Gladwhirl
import "../finders.js" as Find

// The settings screen over a real store, driven by the keyboard: what each kind of field saves
// and when, the rows that show only while their switch is on, and the reason a shortcut row
// gives when the desktop would not take its text.
Item {
    id: host
    width: 900
    height: 700

    Component { id: screenComponent; SettingsScreen { width: 900 } }
    // The volume's preview plays on the slider's `released`.
    SignalSpy { id: previews; signalName: "released" }

    TestCase {
        name: "SettingsScreen"
        when: windowShown

        property var screen: null

        function init() {
            testStore.open()
            screen = createTemporaryObject(screenComponent, host)
            waitForRendering(screen)
        }
        function cleanup() {
            screen.destroy()
            screen = null
            testStore.close()
        }

        function named(objectName) {
            return Find.find(screen, it => it.objectName === objectName)
        }
        function type(text) {
            for (const c of text)
                keyClick(c)
        }
        // Focus by keyboard as a user would land in it, then replace its text.
        function retype(field, text) {
            field.forceActiveFocus(Qt.TabFocusReason)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            type(text)
        }

        function test_minutesSaveOnLeavingOrSnapBack_data() {
            return [
                { tag: "unreadable", typed: "abc", leave: Qt.Key_Return, shown: "40" },
                { tag: "empty", typed: "", leave: Qt.Key_Tab, shown: "40" },
                { tag: "below the range", typed: "4", leave: Qt.Key_Return, shown: "40" },
                { tag: "above the range", typed: "180.5", leave: Qt.Key_Tab, shown: "40" },
                { tag: "rounded", typed: "25.4", leave: Qt.Key_Return, shown: "25" },
                { tag: "top of the range", typed: "180", leave: Qt.Key_Tab, shown: "180" },
                { tag: "padded", typed: " 30 ", leave: Qt.Key_Return, shown: "30" }
            ]
        }
        function test_minutesSaveOnLeavingOrSnapBack(data) {
            const field = named("minutes_blockMinutesMedium")
            retype(field, data.typed)
            compare(testStore.setting("blockMinutesMedium"), 40, "nothing is saved while typing")
            keyClick(data.leave)
            compare(field.text, data.shown)
            compare(testStore.setting("blockMinutesMedium"), Number(data.shown))
        }

        function test_minutesFollowTheStoredValueWhenNotBeingEdited() {
            const field = named("minutes_blockMinutesMedium")
            SettingsModel.saveMinutes("blockMinutesMedium", "55")
            compare(field.text, "55")
        }

        function test_timeIsSavedOnlyOnceItIsComplete() {
            const field = named("time_workStart")
            retype(field, "")
            compare(testStore.setting("workStart"), "09:00", "an empty field is not saved")
            const steps = [["0", "09:00"], ["7", "09:00"], [":", "09:00"], ["4", "09:00"], ["5", "07:45"]]
            for (const [key, stored] of steps) {
                keyClick(key)
                compare(testStore.setting("workStart"), stored, "after " + field.text)
            }
            retype(field, "25:00")
            compare(testStore.setting("workStart"), "07:45", "no such time of day")
            retype(field, "7:30")
            keyClick(Qt.Key_Tab)
            compare(testStore.setting("workStart"), "07:30", "one digit for the hour reads")
            compare(field.text, "07:30", "the field shows the stored form once left")
        }

        // A time that does not read is said, not dropped: the field is marked with the reason
        // once left, nothing is saved, and an emptied field shows the stored time again.
        function test_timeThatDoesNotReadIsSaid_data() {
            return [
                { tag: "no colon", typed: "1815", told: true, shown: "1815" },
                { tag: "no such hour", typed: "25:00", told: true, shown: "25:00" },
                { tag: "emptied", typed: "", told: false, shown: "09:00" }
            ]
        }
        function test_timeThatDoesNotReadIsSaid(data) {
            const field = named("time_workStart")
            retype(field, data.typed)
            keyClick(Qt.Key_Tab)
            compare(testStore.setting("workStart"), "09:00")
            compare(field.text, data.shown)
            compare(field.invalid, data.told)
            // The line under the field, within the field's own column.
            const note = Find.find(field.parent, it => it.visible && it.Accessible.role === Accessible.StatusBar)
            compare(note !== null, data.told)
            if (data.told)
                verify(note.text.indexOf(data.typed) >= 0, note.text)
            compare(field.Accessible.description, data.told ? note.text : "")
        }

        function test_textIsSavedTrimmedOnLeaving() {
            const field = named("hotkey_hotkeyCapture")
            retype(field, "  Ctrl+Shift+K ")
            compare(testStore.setting("hotkeyCapture"), "CommandOrControl+Shift+Space",
                    "nothing is saved while typing")
            keyClick(Qt.Key_Return)
            verify(!field.activeFocus, "Enter leaves the field")
            compare(testStore.setting("hotkeyCapture"), "Ctrl+Shift+K")
            compare(field.text, "Ctrl+Shift+K")
            retype(field, "   ")
            keyClick(Qt.Key_Tab)
            compare(testStore.setting("hotkeyCapture"), "", "an emptied shortcut is saved empty")
            compare(field.text, "")
        }

        function test_switchesSaveOnFlipAndShowTheirRows_data() {
            return [
                { tag: "lunch", key: "lunchEnabled", was: true,
                  rows: ["time_lunchStart", "minutes_lunchMinutes"] },
                { tag: "sounds", key: "soundsEnabled", was: true, rows: ["slider_soundVolume"] },
                { tag: "focus sound", key: "focusSound", was: false,
                  rows: ["choice_focusSoundKind", "slider_focusSoundVolume"] },
                { tag: "no rows", key: "mascotEnabled", was: true, rows: [] }
            ]
        }
        function test_switchesSaveOnFlipAndShowTheirRows(data) {
            const toggle = named("switch_" + data.key)
            const shown = () => data.rows.map(name => named(name).visible)
            compare(shown(), data.rows.map(() => data.was))
            toggle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(testStore.setting(data.key), !data.was)
            compare(shown(), data.rows.map(() => !data.was))
            keyClick(Qt.Key_Space)
            compare(testStore.setting(data.key), data.was)
            compare(shown(), data.rows.map(() => data.was))
        }

        // A keyboard user hears the new volume once per change, when the key comes up: not on
        // every repeat of a held key, and not for a key that is no volume key.
        function test_arrowKeysPlayThePreviewOncePerChange_data() {
            return [
                { tag: "one step", key: Qt.Key_Left, repeats: 0, volume: 0.45, previews: 1 },
                { tag: "held", key: Qt.Key_Right, repeats: 3, volume: 0.7, previews: 1 },
                { tag: "no volume key", key: Qt.Key_A, repeats: 2, volume: 0.5, previews: 0 }
            ]
        }
        function test_arrowKeysPlayThePreviewOncePerChange(data) {
            const slider = named("slider_soundVolume")
            slider.forceActiveFocus(Qt.TabFocusReason)
            previews.target = slider
            previews.clear()
            testKeys.send(slider, true, data.key, false)
            for (let i = 0; i < data.repeats; ++i) {
                testKeys.send(slider, false, data.key, true)
                testKeys.send(slider, true, data.key, true)
            }
            compare(previews.count, 0, "nothing plays while the key is held")
            testKeys.send(slider, false, data.key, false)
            compare(previews.count, data.previews)
            compare(testStore.setting("soundVolume"), data.volume)
        }

        // A key held while focus moves away never comes up on the slider; the next drag still
        // plays the preview when it ends.
        function test_aDragAfterFocusLeftMidHoldPlaysThePreview() {
            const slider = named("slider_soundVolume")
            slider.forceActiveFocus(Qt.TabFocusReason)
            previews.target = slider
            testKeys.send(slider, true, Qt.Key_Right, false)
            testKeys.send(slider, false, Qt.Key_Right, true)
            testKeys.send(slider, true, Qt.Key_Right, true)
            host.forceActiveFocus()
            previews.clear()
            mouseDrag(slider, 2, slider.height / 2, slider.width / 2, 0)
            compare(previews.count, 1)
        }

        function test_theShortcutRowSaysWhyTheDesktopRefusedIt() {
            const capture = named("hotkeyRefusal_hotkeyCapture")
            const startPause = named("hotkeyRefusal_hotkeyStartPause")
            verify(!capture.visible)
            testStore.publish("shortcut-status", { refused: { "CommandOrControl+Shift+Space": "taken" } })
            verify(capture.visible)
            compare(capture.text, "Another app already uses this shortcut. Try a different one.")
            compare(named("hotkey_hotkeyCapture").Accessible.description, capture.text)
            verify(!startPause.visible)

            // A new text drops the old reason until the desktop has answered for it.
            retype(named("hotkey_hotkeyCapture"), "Ctrl+Alt+K")
            keyClick(Qt.Key_Tab)
            verify(!capture.visible)
            testStore.publish("shortcut-status", { refused: { "Ctrl+Alt+K": "unknown-key" } })
            compare(capture.text, "That key isn't one this keyboard knows. Check the spelling.")
            testStore.publish("shortcut-status", {})
            verify(!capture.visible)
        }

        function test_theShortcutRowTellsTheKeysTheDesktopGaveIt() {
            const given = named("hotkeyGiven_hotkeyCapture")
            verify(!given.visible)
            testStore.publish("shortcut-status", { refused: {},
                                                   given: { "CommandOrControl+Shift+Space": "Ctrl+Alt+K" } })
            verify(given.visible)
            compare(given.text, "Your desktop runs this with Ctrl+Alt+K. You can change that in its keyboard settings.")
            compare(named("hotkey_hotkeyCapture").Accessible.description, given.text)
            verify(!named("hotkeyGiven_hotkeyStartPause").visible)
            testStore.publish("shortcut-status", {})
            verify(!given.visible)
        }

        // The same keys in both rows: the row typed over the other says so and the other keeps its
        // hotkey; the text is still stored, as the desktop's own refusals are. The sync layer
        // decides which one gives way, so it runs here as in the app.
        function test_theShortcutTypedOverTheOtherSaysSo_data() {
            return [
                { tag: "capture spelled differently", edited: "hotkeyCapture",
                  other: "hotkeyStartPause", typed: "ctrl+shift+p" },
                { tag: "start/pause spelled the same", edited: "hotkeyStartPause",
                  other: "hotkeyCapture", typed: "CommandOrControl+Shift+Space" }
            ]
        }
        function test_theShortcutTypedOverTheOtherSaysSo(data) {
            testStore.startSync()
            const edited = named("hotkeyRefusal_" + data.edited)
            const other = named("hotkeyRefusal_" + data.other)
            retype(named("hotkey_" + data.edited), data.typed)
            keyClick(Qt.Key_Return)
            compare(testStore.setting(data.edited), data.typed)
            verify(edited.visible)
            compare(edited.text, "The other shortcut already uses these keys. Try a different one.")
            compare(named("hotkey_" + data.edited).Accessible.description, edited.text)
            verify(!other.visible)

            retype(named("hotkey_" + data.edited), "Ctrl+Alt+K")
            keyClick(Qt.Key_Tab)
            verify(!edited.visible)
            verify(!other.visible)
        }
    }
}
