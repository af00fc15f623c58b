#pragma once

// System-wide hotkeys on Windows: RegisterHotKey on a message-only window of their own, whose
// WM_HOTKEY messages run the callbacks on the GUI thread.

#include "desktop/global_hotkeys.h"
#include "desktop/hotkey_book.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace gw {

class WindowsGlobalHotkeys : public QObject, public GlobalHotkeys {
    Q_OBJECT
public:
    explicit WindowsGlobalHotkeys(QObject* parent = nullptr);
    ~WindowsGlobalHotkeys() override;

    bool isRegistered(const QString& accelerator) const override;
    bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                          const ShortcutLabel& label) override;
    std::optional<HotkeyFailure> failure(const QString& accelerator) const override;
    void unregister(const QString& accelerator) override;
    void unregisterAll() override;

    // The window WM_HOTKEY arrives at (an HWND), so that a press can be posted to it.
    void* window() const { return window_; }

    // A WM_HOTKEY's lParam: the modifier flags in the low word, the virtual key in the high one.
    void pressed(std::uint32_t modifiers, std::uint32_t virtualKey);

private:
    struct Registration {
        int id = 0;
        std::uint32_t modifiers = 0;
        std::uint32_t virtualKey = 0;
    };

    void* window_ = nullptr; // HWND, null when Windows refused to make it
    int nextId_ = 1;
    HotkeyBook<Registration> registrations_;
};

} // namespace gw
