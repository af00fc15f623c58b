#pragma once

#include "desktop/global_hotkeys.h"

#include <QString>

#include <map>

namespace gw {

// Global hotkeys on Windows are not written yet: every registration is refused as unsupported,
// so the Settings rows say so rather than promise a key that never fires.
class WindowsGlobalHotkeys : public GlobalHotkeys {
public:
    bool isRegistered(const QString&) const override { return false; }
    bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                          const ShortcutLabel& label) override;
    std::optional<HotkeyFailure> failure(const QString& accelerator) const override;
    void unregister(const QString& accelerator) override { failures_.erase(accelerator); }
    void unregisterAll() override { failures_.clear(); }

private:
    std::map<QString, HotkeyFailure> failures_;
};

} // namespace gw
