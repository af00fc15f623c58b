#include "desktop/windows/global_hotkeys_windows.h"

#include "wait_for.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <windows.h>

namespace gw {
namespace {

std::vector<QString> warnings;
void remember(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.push_back(message);
}

// Posts a press as Windows does: through the message queue to the hotkey window.
void press(const WindowsGlobalHotkeys& hotkeys, UINT modifiers, UINT virtualKey) {
    PostMessageW(static_cast<HWND>(hotkeys.window()), WM_HOTKEY, 0,
                 MAKELPARAM(modifiers, virtualKey));
}

// Everything posted so far, and the callbacks it queued, has run.
void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Whether another program could take the combination now, i.e. nothing of ours holds it.
bool isFree(UINT modifiers, UINT virtualKey) {
    constexpr int PROBE_ID = 0xBF00;
    if (!RegisterHotKey(nullptr, PROBE_ID, modifiers, virtualKey))
        return false;
    UnregisterHotKey(nullptr, PROBE_ID);
    return true;
}

// A registered shortcut's presses run its own callback once each, on the GUI thread; presses of
// other combinations, or of the same key with other modifiers, run nothing.
TEST(WindowsGlobalHotkeys, PressesRunTheirOwnCallback) {
    WindowsGlobalHotkeys hotkeys;
    ASSERT_NE(hotkeys.window(), nullptr);
    int startPause = 0;
    int capture = 0;
    ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("CommandOrControl+Shift+F9"),
                                         [&] { ++startPause; }, {}));
    ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("Ctrl+Alt+F10"), [&] { ++capture; }, {}));
    EXPECT_TRUE(hotkeys.isRegistered(QStringLiteral("CommandOrControl+Shift+F9")));
    EXPECT_EQ(hotkeys.failure(QStringLiteral("CommandOrControl+Shift+F9")), std::nullopt);

    press(hotkeys, MOD_CONTROL | MOD_SHIFT, VK_F9);
    ASSERT_TRUE(test::waitFor([&] { return startPause == 1; }));
    press(hotkeys, MOD_CONTROL | MOD_ALT, VK_F10);
    ASSERT_TRUE(test::waitFor([&] { return capture == 1; }));
    press(hotkeys, MOD_CONTROL, VK_F9);
    press(hotkeys, MOD_CONTROL | MOD_SHIFT, VK_F8);
    settle();
    EXPECT_EQ(startPause, 1);
    EXPECT_EQ(capture, 1);
}

// Letting a shortcut go, one by one, all at once, or by registering it again, hands the keys
// back to Windows at once and stops its callback, even for a press already queued.
TEST(WindowsGlobalHotkeys, LettingGoFreesTheKeysAndSilencesTheCallback) {
    WindowsGlobalHotkeys hotkeys;
    int first = 0;
    int second = 0;
    ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("Ctrl+Shift+F11"), [&] { ++first; }, {}));
    EXPECT_FALSE(isFree(MOD_CONTROL | MOD_SHIFT, VK_F11));

    ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("Ctrl+Shift+F11"), [&] { ++second; }, {}));
    press(hotkeys, MOD_CONTROL | MOD_SHIFT, VK_F11);
    ASSERT_TRUE(test::waitFor([&] { return second == 1; }));
    EXPECT_EQ(first, 0);

    press(hotkeys, MOD_CONTROL | MOD_SHIFT, VK_F11);
    hotkeys.unregister(QStringLiteral("Ctrl+Shift+F11"));
    settle();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(hotkeys.isRegistered(QStringLiteral("Ctrl+Shift+F11")));
    EXPECT_TRUE(isFree(MOD_CONTROL | MOD_SHIFT, VK_F11));

    ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("Alt+F11"), [] {}, {}));
    ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("Alt+F12"), [] {}, {}));
    hotkeys.unregisterAll();
    EXPECT_TRUE(isFree(MOD_ALT, VK_F11));
    EXPECT_TRUE(isFree(MOD_ALT, VK_F12));
}

// At exit the keys go back to Windows with the object that held them.
TEST(WindowsGlobalHotkeys, DestroyingFreesTheKeys) {
    {
        WindowsGlobalHotkeys hotkeys;
        ASSERT_TRUE(hotkeys.registerShortcut(QStringLiteral("Ctrl+Alt+Shift+F8"), [] {}, {}));
        EXPECT_FALSE(isFree(MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F8));
    }
    EXPECT_TRUE(isFree(MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_F8));
}

// Refusals carry the reason the Settings row shows, warn once per attempt, and never fire: a
// combination another program holds is "taken", one Windows has no key for is "unknown-key".
// Registering it again once it is free succeeds and forgets the reason.
TEST(WindowsGlobalHotkeys, RefusalsSayWhy) {
    constexpr int OTHER_PROGRAM_ID = 7;
    ASSERT_TRUE(RegisterHotKey(nullptr, OTHER_PROGRAM_ID, MOD_CONTROL | MOD_ALT, VK_F7));
    WindowsGlobalHotkeys hotkeys;
    const std::pair<QString, HotkeyFailure> cases[] = {
        {QStringLiteral("CommandOrControl+Alt+F7"), HotkeyFailure::Taken},
        {QStringLiteral("Hyper+P"), HotkeyFailure::UnknownKey},
        {QStringLiteral("Ctrl+NoSuchKey"), HotkeyFailure::UnknownKey},
        {QStringLiteral("Ctrl+"), HotkeyFailure::UnknownKey},
        {QString(), HotkeyFailure::UnknownKey},
    };
    warnings.clear();
    const auto previous = qInstallMessageHandler(remember);
    for (const auto& [accelerator, why] : cases) {
        bool fired = false;
        EXPECT_FALSE(hotkeys.registerShortcut(accelerator, [&] { fired = true; }, {}))
            << accelerator.toStdString();
        EXPECT_FALSE(hotkeys.isRegistered(accelerator));
        EXPECT_EQ(hotkeys.failure(accelerator), why) << accelerator.toStdString();
        EXPECT_FALSE(fired);
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), std::size(cases));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("[gladwhirl] could not register shortcut")));
    EXPECT_TRUE(warnings[0].contains(cases[0].first));

    UnregisterHotKey(nullptr, OTHER_PROGRAM_ID);
    EXPECT_TRUE(hotkeys.registerShortcut(cases[0].first, [] {}, {}));
    EXPECT_EQ(hotkeys.failure(cases[0].first), std::nullopt);
    hotkeys.unregister(cases[1].first);
    EXPECT_EQ(hotkeys.failure(cases[1].first), std::nullopt);
    hotkeys.unregisterAll();
    EXPECT_EQ(hotkeys.failure(cases[2].first), std::nullopt);
}

} // namespace
} // namespace gw
