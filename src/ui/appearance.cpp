#include "ui/appearance.h"

#include <QEvent>
#if QT_CONFIG(dbus)
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#endif
#include <QGuiApplication>
#include <QPalette>

namespace gw {
namespace {

// Qt 6.4 has no colour-scheme query; a dark window colour in the palette is the desktop's hint.
bool paletteDark() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

#if QT_CONFIG(dbus)
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kEnableAnimations = QStringLiteral("enable-animations");

// Read wraps the value in a second variant; ReadOne and SettingChanged do not.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
#endif

} // namespace

#if QT_CONFIG(dbus)
Appearance::Appearance(QObject* parent) : Appearance(QDBusConnection::sessionBus(), parent) {}

Appearance::Appearance(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    followPalette();
    followPortal();
}
#else
Appearance::Appearance(QObject* parent) : QObject(parent) {
    followPalette();
}
#endif

void Appearance::followPalette() {
    desktop_.paletteDark = paletteDark();
    if (qApp)
        qApp->installEventFilter(this);
}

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

#if QT_CONFIG(dbus)
void Appearance::followPortal() {
    // No session bus: the palette is all there is, and nothing needs saying.
    if (!bus_.isConnected())
        return;
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QDBusMessage)));
    read(kAppearanceGroup, kColorScheme, QStringLiteral("ReadOne"));
    read(kInterfaceGroup, kEnableAnimations, QStringLiteral("ReadOne"));
}

// Asynchronous, so that a slow or missing portal never holds up start-up.
void Appearance::read(const QString& group, const QString& key, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [=, this] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            take(group, key, reply.arguments().constFirst());
        } else if (method == QLatin1String("ReadOne") &&
                   reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            // Portals before version 2 of the interface only have Read.
            read(group, key, QStringLiteral("Read"));
        }
    });
}

// Taken as a whole message: a slot naming QDBusVariant is refused while that type is still
// unregistered, and the first change would be lost.
void Appearance::onSettingChanged(const QDBusMessage& message) {
    const QVariantList args = message.arguments();
    if (args.size() == 3)
        take(args[0].toString(), args[1].toString(), args[2]);
}

void Appearance::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant plain = unwrapped(value);
    if (group == kAppearanceGroup && key == kColorScheme &&
        plain.metaType() == QMetaType::fromType<uint>()) {
        update([&] { desktop_.colorScheme = plain.toUInt(); });
    } else if (group == kInterfaceGroup && key == kEnableAnimations &&
               plain.metaType() == QMetaType::fromType<bool>()) {
        update([&] { desktop_.enableAnimations = plain.toBool(); });
    }
}

#endif

} // namespace gw
