#pragma once

#include <QObject>
#include <QString>

namespace gw {

// Which colour values and how much motion the screens use, from the theme and motion settings
// and, for `system`, from the desktop's own preference.
class Appearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
public:
    explicit Appearance(QObject* parent = nullptr);

    bool dark() const;
    bool reducedMotion() const;

    // "light", "dark" or "system"; and "full", "reduced" or "system".
    Q_INVOKABLE void setPreferences(const QString& theme, const QString& motion);

Q_SIGNALS:
    void changed();

private:
    QString theme_ = QStringLiteral("system");
    QString motion_ = QStringLiteral("system");
};

} // namespace gw
