#pragma once

#include "core/appearance_rules.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace gw {

class DesktopLooks;

// Which colour values and how much motion the screens use, from the theme and motion settings
// and, for `system`, from the desktop's own preference, followed live: what the desktop publishes
// where it does, else the application palette. Every window binds to the one instance, so a
// change reaches them all at once.
class Appearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    // The desktop's own preference, whatever the settings say.
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY changed)
    Q_PROPERTY(bool systemReducedMotion READ systemReducedMotion NOTIFY changed)
public:
    // Follows this system's desktop.
    explicit Appearance(QObject* parent = nullptr);
    explicit Appearance(std::unique_ptr<DesktopLooks> desktop, QObject* parent = nullptr);
    ~Appearance() override;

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

private:
    struct Looks {
        bool dark, reducedMotion, systemDark, systemReducedMotion;
        bool operator==(const Looks&) const = default;
    };
    Looks looks() const;
    void update(const std::function<void()>& change);

    std::unique_ptr<DesktopLooks> desktopLooks_;
    QString theme_ = QStringLiteral("system");
    QString motion_ = QStringLiteral("system");
    appearance::DesktopPreference desktop_;
};

} // namespace gw
