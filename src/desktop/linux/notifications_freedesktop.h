#pragma once

// System notifications through the desktop's notification service on the session bus. Qt's own
// tray balloon never reaches that service on XEmbed trays, so the call is made directly.

#include "desktop/notifications.h"

#include <QDBusConnection>
#include <QString>

namespace gw {

class FreedesktopNotifications : public Notifications {
public:
    explicit FreedesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus());

    // With no bus or no service nothing is shown and nothing fails.
    void show(const QString& title, const QString& body) override;

private:
    QDBusConnection bus_;
};

} // namespace gw
