#pragma once

// System notifications through the desktop's notification service on the session bus. Qt's own
// tray balloon never reaches that service on XEmbed trays, so the call is made directly.

#include <QDBusConnection>
#include <QString>

namespace gw {

class Notifications {
public:
    explicit Notifications(QDBusConnection bus = QDBusConnection::sessionBus());

    // Fire and forget: with no bus or no service nothing is shown and nothing fails.
    void show(const QString& title, const QString& body);

private:
    QDBusConnection bus_;
};

} // namespace gw
