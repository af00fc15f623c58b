#include "ui/appearance.h"

#include "desktop/desktop_looks.h"
#include "desktop/os_desktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace gw {
namespace {

// Qt 6.4 has no colour-scheme query; a dark window colour in the palette is the desktop's hint.
bool paletteDark() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

Appearance::Appearance(QObject* parent) : Appearance(makeDesktopLooks(), parent) {}

Appearance::Appearance(std::unique_ptr<DesktopLooks> desktop, QObject* parent)
    : QObject(parent), desktopLooks_(std::move(desktop)) {
    desktop_.paletteDark = paletteDark();
    if (qApp)
        qApp->installEventFilter(this);
    connect(desktopLooks_.get(), &DesktopLooks::colorSchemeChanged, this,
            [this](uint scheme) { update([&] { desktop_.colorScheme = scheme; }); });
    connect(desktopLooks_.get(), &DesktopLooks::animationsChanged, this,
            [this](bool enabled) { update([&] { desktop_.enableAnimations = enabled; }); });
}

Appearance::~Appearance() = default;

bool Appearance::dark() const {
    return appearance::darkColours(theme_.toStdString(), desktop_);
}

bool Appearance::reducedMotion() const {
    return appearance::reducedMotion(motion_.toStdString(), desktop_);
}

bool Appearance::systemDark() const {
    return appearance::desktopPrefersDark(desktop_);
}

bool Appearance::systemReducedMotion() const {
    return appearance::desktopReducesMotion(desktop_);
}

void Appearance::setPreferences(const QString& theme, const QString& motion) {
    update([&] {
        theme_ = theme;
        motion_ = motion;
    });
}

Appearance::Looks Appearance::looks() const {
    return {dark(), reducedMotion(), systemDark(), systemReducedMotion()};
}

void Appearance::update(const std::function<void()>& change) {
    const Looks before = looks();
    change();
    if (looks() != before)
        Q_EMIT changed();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update([this] { desktop_.paletteDark = paletteDark(); });
    return false;
}

} // namespace gw
