#pragma once

#include "desktop/desktop_looks.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

namespace gw {

// The desktop's looks from the settings portal on the session bus: read once at start, then
// followed through its change signal.
class SettingsPortal : public DesktopLooks {
    Q_OBJECT
public:
    explicit SettingsPortal(QDBusConnection bus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);

private:
    void read(const QString& group, const QString& key, const QString& method);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection bus_;
};

} // namespace gw
