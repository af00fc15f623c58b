#pragma once

#include "ui/appearance.h"

#include <QObject>

namespace gw {

// The desktop's own light/dark and motion preference, read through the application's one
// `Appearance`, whatever the settings say: the small floating windows sit beside other
// applications and look like the desktop around them.
class SystemAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
public:
    explicit SystemAppearance(const Appearance& source, QObject* parent = nullptr);

    bool dark() const { return source_.systemDark(); }
    bool reducedMotion() const { return source_.systemReducedMotion(); }

Q_SIGNALS:
    void changed();

private:
    const Appearance& source_;
};

} // namespace gw
