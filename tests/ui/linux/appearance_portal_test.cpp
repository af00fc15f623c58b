#include "ui/appearance.h"

#include "desktop/linux/settings_portal.h"
#include "linux/private_session_bus.h"

#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace gw {
namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kAnimations = QStringLiteral("enable-animations");

// org.freedesktop.portal.Settings with a few values, as a version 1 portal (Read only, the
// value wrapped twice) or a current one (ReadOne).
class FakePortal : public QDBusVirtualObject {
public:
    std::map<std::pair<QString, QString>, QVariant> values;

    FakePortal(QDBusConnection bus, bool readOne) : bus_(std::move(bus)), readOne_(readOne) {
        bus_.registerVirtualObject(kPath, this);
        bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void change(const QString& group, const QString& key, const QVariant& value) {
        values[{group, key}] = value;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, "SettingChanged");
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const bool readOne = message.member() == QLatin1String("ReadOne");
        if (message.member() != QLatin1String("Read") && !(readOne && readOne_)) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), "no such method"));
            return true;
        }
        const auto args = message.arguments();
        const auto found = values.find({args.value(0).toString(), args.value(1).toString()});
        if (found == values.end()) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), "no such setting"));
            return true;
        }
        QVariant value = QVariant::fromValue(QDBusVariant(found->second));
        if (!readOne)
            value = QVariant::fromValue(QDBusVariant(value));
        connection.send(message.createReply(QVariantList{value}));
        return true;
    }

private:
    inline static const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    inline static const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
    QDBusConnection bus_;
    bool readOne_;
};

class PortalAppearance : public ::testing::TestWithParam<bool> {};

TEST_P(PortalAppearance, FollowsTheDesktopLiveUnderSystem) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.ok());
    FakePortal portal(bus.connect(), GetParam());
    portal.values[{kAppearance, kColorScheme}] = QVariant::fromValue(1u);
    portal.values[{kInterface, kAnimations}] = false;

    Appearance appearance(std::make_unique<SettingsPortal>(bus.connect()));
    ASSERT_TRUE(test::waitFor([&] { return appearance.dark() && appearance.reducedMotion(); }));

    QSignalSpy changed(&appearance, &Appearance::changed);
    portal.change(kAppearance, kColorScheme, QVariant::fromValue(2u));
    ASSERT_TRUE(test::waitFor([&] { return !appearance.dark(); }));
    EXPECT_EQ(changed.count(), 1);
    portal.change(kInterface, kAnimations, true);
    ASSERT_TRUE(test::waitFor([&] { return !appearance.reducedMotion(); }));

    // The settings override the desktop both ways; the desktop's own view stays visible.
    portal.change(kInterface, kAnimations, false);
    ASSERT_TRUE(test::waitFor([&] { return appearance.reducedMotion(); }));
    appearance.setPreferences(QStringLiteral("dark"), QStringLiteral("full"));
    EXPECT_TRUE(appearance.dark());
    EXPECT_FALSE(appearance.reducedMotion());
    EXPECT_FALSE(appearance.systemDark());
    EXPECT_TRUE(appearance.systemReducedMotion());

    // A value of the wrong type is no preference change.
    portal.change(kAppearance, kColorScheme, QStringLiteral("dark"));
    portal.change(kAppearance, kColorScheme, QVariant::fromValue(1u));
    ASSERT_TRUE(test::waitFor([&] { return appearance.systemDark(); }));
}

std::string portalVersion(const ::testing::TestParamInfo<bool>& version) {
    return version.param ? "ReadOne" : "ReadOnly";
}
INSTANTIATE_TEST_SUITE_P(PortalVersions, PortalAppearance, ::testing::Values(true, false),
                         portalVersion);

// Without a portal, or without any bus, the palette decides, and a new palette applies at once.
TEST(PaletteAppearance, FollowsThePaletteWithoutAPortal) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.ok());
    Appearance noPortal(std::make_unique<SettingsPortal>(bus.connect()));
    Appearance noBus(std::make_unique<SettingsPortal>(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "gw-no-bus")));
    const QPalette original = QGuiApplication::palette();

    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    QSignalSpy changed(&noPortal, &Appearance::changed);
    QGuiApplication::setPalette(dark);
    EXPECT_TRUE(noPortal.dark());
    EXPECT_TRUE(noBus.dark());
    EXPECT_EQ(changed.count(), 1);
    // Nothing from a portal that is not there ever arrives to undo it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(noPortal.dark());
    EXPECT_FALSE(noPortal.reducedMotion());

    QPalette light = original;
    light.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf0));
    QGuiApplication::setPalette(light);
    EXPECT_FALSE(noPortal.dark());
    noPortal.setPreferences(QStringLiteral("dark"), QStringLiteral("system"));
    EXPECT_TRUE(noPortal.dark());

    QGuiApplication::setPalette(original);
    QDBusConnection::disconnectFromBus(QStringLiteral("gw-no-bus"));
}

} // namespace
} // namespace gw
