#include "desktop/windows/global_hotkeys_windows.h"

#include <QLoggingCategory>

namespace gw {

Q_LOGGING_CATEGORY(lcHotkeys, "gladwhirl.hotkeys", QtInfoMsg)

bool WindowsGlobalHotkeys::registerShortcut(const QString& accelerator, std::function<void()>,
                                            const ShortcutLabel&) {
    qCWarning(lcHotkeys).noquote() << "[gladwhirl] could not register shortcut" << accelerator
                                   << "global shortcuts are not supported on Windows yet";
    failures_[accelerator] = HotkeyFailure::Unsupported;
    return false;
}

std::optional<HotkeyFailure> WindowsGlobalHotkeys::failure(const QString& accelerator) const {
    const auto found = failures_.find(accelerator);
    return found == failures_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace gw
