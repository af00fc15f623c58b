#include "desktop/host_commands.h"

#include "recording_desktop.h"
#include "wait_for.h"

#include <QWindow>

#include <gtest/gtest.h>

namespace gw {
namespace {

// The host's commands and its ticker against a plain window, a recorded tray, notifications and
// taskbar.
struct HostCommandsTest : ::testing::Test {
    HostCommandsTest()
        : host(HostSurface{
                   [this] { return &window; },
                   [this] { ++shownMain; },
                   [this](const QImage& image) { trayIcons.push_back(image); },
                   [this] { trayIcons.push_back(QImage()); },
                   [this](const QString& tip) { toolTips.push_back(tip); },
               },
               notifications, taskbar) {
        QObject::connect(&host, &DesktopHostCommands::alarm,
                         [this](const QString& id) { alarms.push_back(id); });
        host.start();
    }

    test::RecordingNotifications notifications;
    test::RecordingTaskbar taskbar;
    QWindow window;
    int shownMain = 0;
    std::vector<QImage> trayIcons; // a null image is the base image
    std::vector<QString> toolTips;
    std::vector<QString> alarms;
    DesktopHostCommands host;
};

TEST_F(HostCommandsTest, FirstTickShowsTheBaseImageAndTheProductTitle) {
    ASSERT_TRUE(test::waitFor([&] { return !trayIcons.empty(); }));
    EXPECT_TRUE(trayIcons[0].isNull());
    EXPECT_EQ(window.title(), QStringLiteral("Gladwhirl"));
}

TEST_F(HostCommandsTest, TrayStatusSetsTheTooltipAtOnceAndTheBadgeAtTheNextTick) {
    ASSERT_TRUE(test::waitFor([&] { return !trayIcons.empty(); }));
    TrayStatus status;
    status.tooltip = "Writing: 25 min left";
    status.state = "running";
    status.label = "Writing";
    status.endsAt = wallClockMs() + 24 * 60'000 + 30'000;
    status.totalMs = 40 * 60'000;
    status.colour = "#2A9D8F";
    host.set_tray_status(status);
    ASSERT_EQ(toolTips, std::vector<QString>{QStringLiteral("Writing: 25 min left")});

    ASSERT_TRUE(test::waitFor([&] { return trayIcons.size() >= 2; }));
    EXPECT_EQ(trayIcons[1], badgeImage({BadgeKind::Minutes, 25}, status.colour));
    EXPECT_EQ(trayIcons[1].pixelColor(0, 16), QColor(0x2A, 0x9D, 0x8F));
    EXPECT_EQ(window.title(), QStringLiteral("25m · Writing · Gladwhirl"));
    ASSERT_FALSE(taskbar.progress.empty());
    EXPECT_EQ(taskbar.progress.back().status, ProgressStatus::Normal);
}

TEST_F(HostCommandsTest, DueAlarmsFireInOrderAndNotifyWhileTheWindowIsAway) {
    const std::int64_t now = wallClockMs();
    host.schedule_alarms({{"dropped", now, "Dropped", "", true}});
    host.schedule_alarms({{"wrap:b", now - 1, "Wrap-up time", "2 minutes left.", true},
                          {"bell:b", now - 1, "Ding! Block done.", "Stretch.", false},
                          {"later", now + 3'600'000, "Later", "", true}});
    ASSERT_TRUE(test::waitFor([&] { return alarms.size() >= 2; }));
    EXPECT_EQ(alarms, (std::vector<QString>{QStringLiteral("wrap:b"), QStringLiteral("bell:b")}));
    ASSERT_EQ(notifications.shown.size(), 1u);
    EXPECT_EQ(notifications.shown[0].title, QStringLiteral("Wrap-up time"));
    EXPECT_EQ(notifications.shown[0].body, QStringLiteral("2 minutes left."));
}

TEST_F(HostCommandsTest, CommandsReachTheirTargets) {
    EXPECT_FALSE(host.closeToTaskbar());
    host.set_close_to_taskbar(true);
    EXPECT_TRUE(host.closeToTaskbar());
    host.show_main_window();
    EXPECT_EQ(shownMain, 1);
}

} // namespace
} // namespace gw
