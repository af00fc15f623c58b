#include "desktop/linux/global_hotkeys_portal.h"

#include <QDBusConnection>
#include <QLoggingCategory>

#include <utility>

namespace gw {

Q_LOGGING_CATEGORY(lcPortalHotkeys, "gladwhirl.hotkeys.portal", QtInfoMsg)

PortalGlobalHotkeys::PortalGlobalHotkeys() : shortcuts_(QDBusConnection::sessionBus()) {
    qCInfo(lcPortalHotkeys) << "Wayland session: global shortcuts go through the desktop portal";
    QObject::connect(&shortcuts_, &WaylandShortcuts::settled, &shortcuts_,
                     [this](const QString& accelerator) {
                         if (onSettled_)
                             onSettled_(accelerator);
                     });
}

bool PortalGlobalHotkeys::isRegistered(const QString& accelerator) const {
    return shortcuts_.isBound(accelerator);
}

bool PortalGlobalHotkeys::registerShortcut(const QString& accelerator,
                                           std::function<void()> onPress,
                                           const ShortcutLabel& label) {
    shortcuts_.add(accelerator, label, std::move(onPress));
    return false;
}

std::optional<HotkeyFailure> PortalGlobalHotkeys::failure(const QString& accelerator) const {
    return shortcuts_.failure(accelerator);
}

bool PortalGlobalHotkeys::pending(const QString& accelerator) const {
    return shortcuts_.isAsked(accelerator);
}

void PortalGlobalHotkeys::onSettled(std::function<void(const QString& accelerator)> callback) {
    onSettled_ = std::move(callback);
}

QString PortalGlobalHotkeys::givenKeys(const QString& accelerator) const {
    return shortcuts_.givenKeys(accelerator);
}

void PortalGlobalHotkeys::unregister(const QString& accelerator) {
    shortcuts_.remove(accelerator);
}

void PortalGlobalHotkeys::unregisterAll() {
    shortcuts_.clear();
}

} // namespace gw
