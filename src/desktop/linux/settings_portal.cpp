#include "desktop/linux/settings_portal.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace gw {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kEnableAnimations = QStringLiteral("enable-animations");

// Read wraps the value in a second variant; ReadOne and SettingChanged do not.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

SettingsPortal::SettingsPortal(QDBusConnection bus, QObject* parent)
    : DesktopLooks(parent), bus_(std::move(bus)) {
    // No session bus: the palette is all there is, and nothing needs saying.
    if (!bus_.isConnected())
        return;
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QDBusMessage)));
    read(kAppearanceGroup, kColorScheme, QStringLiteral("ReadOne"));
    read(kInterfaceGroup, kEnableAnimations, QStringLiteral("ReadOne"));
}

// Asynchronous, so that a slow or missing portal never holds up start-up.
void SettingsPortal::read(const QString& group, const QString& key, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [=, this] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            take(group, key, reply.arguments().constFirst());
        } else if (method == QLatin1String("ReadOne") &&
                   reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            // Portals before version 2 of the interface only have Read.
            read(group, key, QStringLiteral("Read"));
        }
    });
}

// Taken as a whole message: a slot naming QDBusVariant is refused while that type is still
// unregistered, and the first change would be lost.
void SettingsPortal::onSettingChanged(const QDBusMessage& message) {
    const QVariantList args = message.arguments();
    if (args.size() == 3)
        take(args[0].toString(), args[1].toString(), args[2]);
}

void SettingsPortal::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant plain = unwrapped(value);
    if (group == kAppearanceGroup && key == kColorScheme &&
        plain.metaType() == QMetaType::fromType<uint>()) {
        Q_EMIT colorSchemeChanged(plain.toUInt());
    } else if (group == kInterfaceGroup && key == kEnableAnimations &&
               plain.metaType() == QMetaType::fromType<bool>()) {
        Q_EMIT animationsChanged(plain.toBool());
    }
}

} // namespace gw
