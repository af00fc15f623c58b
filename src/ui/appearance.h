#pragma once

#include "core/appearance_rules.h"

#include <QObject>
#if QT_CONFIG(dbus)
#include <QDBusConnection>
#include <QDBusMessage>
#endif
#include <QString>

#include <functional>

namespace gw {

// Which colour values and how much motion the screens use, from the theme and motion settings
// and, for `system`, from the desktop's own preference, followed live: the settings portal where
// there is one, else the application palette (all a Qt without D-Bus, the browser's, has). Every
// window binds to the one instance, so a change reaches them all at once.
class Appearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    // The desktop's own preference, whatever the settings say.
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY changed)
    Q_PROPERTY(bool systemReducedMotion READ systemReducedMotion NOTIFY changed)
public:
    // Follows the desktop over the session bus.
    explicit Appearance(QObject* parent = nullptr);
#if QT_CONFIG(dbus)
    Appearance(const QDBusConnection& bus, QObject* parent = nullptr);
#endif

    bool dark() const;
    bool reducedMotion() const;
    bool systemDark() const;
    bool systemReducedMotion() const;

    // "light", "dark" or "system"; and "full", "reduced" or "system".
    Q_INVOKABLE void setPreferences(const QString& theme, const QString& motion);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

#if QT_CONFIG(dbus)
private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);
#endif

private:
    struct Looks {
        bool dark, reducedMotion, systemDark, systemReducedMotion;
        bool operator==(const Looks&) const = default;
    };
    Looks looks() const;
    void followPalette();
    void update(const std::function<void()>& change);
#if QT_CONFIG(dbus)
    void followPortal();
    void read(const QString& group, const QString& key, const QString& method);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection bus_;
#endif
    QString theme_ = QStringLiteral("system");
    QString motion_ = QStringLiteral("system");
    appearance::DesktopPreference desktop_;
};

} // namespace gw
