#include "desktop/linux/notifications_freedesktop.h"

#include "linux/private_session_bus.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(Notifications, ReachTheServiceUnderTheProductName) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.ok());
    test::FakeNotificationService service(bus.connect());
    FreedesktopNotifications notifications(bus.connect());

    notifications.show(QStringLiteral("Ding! Block done."), QStringLiteral("Time to land."));
    ASSERT_TRUE(test::waitFor([&] { return !service.shown.empty(); }));
    EXPECT_EQ(service.shown[0].app, QStringLiteral("Gladwhirl"));
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Ding! Block done."));
    EXPECT_EQ(service.shown[0].body, QStringLiteral("Time to land."));
}

TEST(Notifications, NoServiceOrNoBusFailsNothing) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.ok());
    FreedesktopNotifications withoutService(bus.connect());
    withoutService.show(QStringLiteral("title"), QStringLiteral("body"));

    FreedesktopNotifications withoutBus(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "gw-no-bus"));
    withoutBus.show(QStringLiteral("title"), QStringLiteral("body"));
    QCoreApplication::processEvents();
    QDBusConnection::disconnectFromBus(QStringLiteral("gw-no-bus"));
}

} // namespace
} // namespace gw
