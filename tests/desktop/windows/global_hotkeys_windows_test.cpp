#include "desktop/windows/global_hotkeys_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace gw {
namespace {

std::vector<QString> warnings;
void remember(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.push_back(message);
}

// Until Windows' own hotkeys are written, every accelerator, well formed or not, is refused as
// unsupported and said so once per attempt; nothing fires, and letting go forgets the reason.
TEST(WindowsGlobalHotkeys, RefuseEveryShortcutAsUnsupported) {
    WindowsGlobalHotkeys hotkeys;
    const QString accelerators[] = {QStringLiteral("CommandOrControl+Shift+P"),
                                    QStringLiteral("Ctrl+Alt+F1"), QStringLiteral("Hyper+P"),
                                    QString()};
    warnings.clear();
    const auto previous = qInstallMessageHandler(remember);
    for (const QString& accelerator : accelerators) {
        bool fired = false;
        EXPECT_FALSE(hotkeys.registerShortcut(accelerator, [&] { fired = true; }, {}))
            << accelerator.toStdString();
        EXPECT_FALSE(hotkeys.isRegistered(accelerator));
        EXPECT_EQ(hotkeys.failure(accelerator), HotkeyFailure::Unsupported);
        EXPECT_FALSE(fired);
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), std::size(accelerators));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("[gladwhirl] could not register shortcut")));
    EXPECT_TRUE(warnings[0].contains(accelerators[0]));

    hotkeys.unregister(accelerators[0]);
    EXPECT_EQ(hotkeys.failure(accelerators[0]), std::nullopt);
    EXPECT_EQ(hotkeys.failure(accelerators[1]), HotkeyFailure::Unsupported);
    hotkeys.unregisterAll();
    EXPECT_EQ(hotkeys.failure(accelerators[1]), std::nullopt);
}

} // namespace
} // namespace gw
