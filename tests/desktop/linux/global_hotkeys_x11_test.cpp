#include "desktop/linux/global_hotkeys_x11.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace gw {
namespace {

using A = X11Accelerator;

TEST(GlobalHotkeys, ParsesAccelerators) {
    const std::pair<const char*, std::optional<X11Accelerator>> cases[] = {
        {"CommandOrControl+Shift+Space", A{A::CONTROL | A::SHIFT, "space"}},
        {"CmdOrCtrl+Shift+P", A{A::CONTROL | A::SHIFT, "p"}},
        {"ctrl+alt+F1", A{A::CONTROL | A::ALT, "F1"}},
        {"Option+Enter", A{A::ALT, "Return"}},
        {"Command+K", A{A::SUPER, "k"}},
        {"Ctrl++", A{A::CONTROL, "plus"}},
        {"Ctrl+Plus", A{A::CONTROL, "plus"}},
        {"Shift+PageDown", A{A::SHIFT, "Next"}},
        {"F5", A{0, "F5"}},
        {"meta+alt+f12", A{A::SUPER | A::ALT, "F12"}},
        {"Ctrl+Esc", A{A::CONTROL, "Escape"}},
        {"Ctrl+Shift+", std::nullopt},
        {"Hyper+P", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseX11Accelerator(text), expected) << text;
    }
}

QtMsgType lastType;
QString lastMessage;
void remember(QtMsgType type, const QMessageLogContext&, const QString& message) {
    lastType = type;
    lastMessage = message;
}

// Without an X11 connection (offscreen here) nothing crashes and the failure is told.
TEST(GlobalHotkeys, WithoutX11RegistrationAnswersFalseWithAWarning) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        GTEST_SKIP() << "runs under the offscreen platform";
    X11GlobalHotkeys hotkeys;
    const auto previous = qInstallMessageHandler(remember);
    const bool registered =
        hotkeys.registerShortcut(QStringLiteral("CommandOrControl+Shift+P"), [] {}, {});
    qInstallMessageHandler(previous);
    EXPECT_FALSE(registered);
    EXPECT_FALSE(hotkeys.isRegistered(QStringLiteral("CommandOrControl+Shift+P")));
    EXPECT_EQ(lastType, QtWarningMsg);
    EXPECT_TRUE(lastMessage.contains(QStringLiteral("[gladwhirl] could not register shortcut")));
    EXPECT_TRUE(lastMessage.contains(QStringLiteral("CommandOrControl+Shift+P")));
    hotkeys.unregisterAll();
}

} // namespace
} // namespace gw
