#pragma once

// Global shortcuts in a Wayland session (XWayland included, where an X11 grab sees only keys
// pressed in our own windows): the desktop portal holds them, with the user's consent.

#include "desktop/global_hotkeys.h"
#include "desktop/linux/wayland_shortcuts.h"

namespace gw {

class PortalGlobalHotkeys : public GlobalHotkeys {
public:
    PortalGlobalHotkeys();

    bool isRegistered(const QString& accelerator) const override;
    // Always false: the desktop answers later (pending, then onSettled).
    bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                          const ShortcutLabel& label) override;
    std::optional<HotkeyFailure> failure(const QString& accelerator) const override;
    bool pending(const QString& accelerator) const override;
    void onSettled(std::function<void(const QString& accelerator)> callback) override;
    QString givenKeys(const QString& accelerator) const override;
    void unregister(const QString& accelerator) override;
    void unregisterAll() override;

private:
    WaylandShortcuts shortcuts_;
    std::function<void(const QString&)> onSettled_;
};

} // namespace gw
