#include "ui/appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace gw {
namespace {

// Qt 6.4 has no colour-scheme query; a dark window colour in the desktop's palette is the
// desktop saying it prefers dark.
bool systemPrefersDark() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

Appearance::Appearance(QObject* parent) : QObject(parent) {}

bool Appearance::dark() const {
    if (theme_ == QLatin1String("dark"))
        return true;
    if (theme_ == QLatin1String("light"))
        return false;
    return systemPrefersDark();
}

bool Appearance::reducedMotion() const {
    return motion_ == QLatin1String("reduced");
}

void Appearance::setPreferences(const QString& theme, const QString& motion) {
    if (theme == theme_ && motion == motion_)
        return;
    theme_ = theme;
    motion_ = motion;
    Q_EMIT changed();
}

} // namespace gw
