#include "desktop/held_hotkeys.h"

namespace gw {

Q_LOGGING_CATEGORY(lcHotkeys, "gladwhirl.hotkeys", QtInfoMsg)

void warnNotRegistered(const QString& accelerator, const QString& reason) {
    qCWarning(lcHotkeys).noquote()
        << "[gladwhirl] could not register shortcut" << accelerator << reason;
}

} // namespace gw
