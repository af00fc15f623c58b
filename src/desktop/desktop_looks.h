#pragma once

#include <QObject>

namespace gw {

// The desktop's own colour-scheme and motion preferences, told as they change, where the system
// publishes them (see makeDesktopLooks). A system that publishes nothing never signals, and the
// application palette is all there is.
class DesktopLooks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // 0 no preference, 1 dark, 2 light.
    void colorSchemeChanged(uint scheme);
    void animationsChanged(bool enabled);
};

} // namespace gw
