#include "desktop/linux/notifications_freedesktop.h"

#include <QDBusMessage>
#include <QLoggingCategory>
#include <QStringList>
#include <QVariantMap>

namespace gw {

Q_LOGGING_CATEGORY(lcNotifications, "gladwhirl.notifications", QtInfoMsg)

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int kServerDefaultTimeout = -1;

} // namespace

FreedesktopNotifications::FreedesktopNotifications(QDBusConnection bus) : bus_(std::move(bus)) {}

void FreedesktopNotifications::show(const QString& title, const QString& body) {
    if (!bus_.isConnected()) {
        qCInfo(lcNotifications) << "no session bus; notification dropped";
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("app.gladwhirl.desktop")}};
    call << QStringLiteral("Gladwhirl") << 0u << QString() << title << body << QStringList()
         << hints << kServerDefaultTimeout;
    // No reply is awaited: the service may be missing or slow, and the ticker must not wait.
    bus_.send(call);
}

} // namespace gw
