#pragma once

// System-wide hotkeys on Windows: RegisterHotKey on a message-only window of their own, whose
// WM_HOTKEY messages run the callbacks on the GUI thread.

#include "desktop/global_hotkeys.h"
#include "desktop/held_hotkeys.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace gw {

// One accelerator as RegisterHotKey holds it.
struct WindowsHotkeyRegistration {
    int id = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;
};

class WindowsGlobalHotkeys : public QObject, public HeldHotkeys<WindowsHotkeyRegistration> {
    Q_OBJECT
public:
    explicit WindowsGlobalHotkeys(QObject* parent = nullptr);
    ~WindowsGlobalHotkeys() override;

    bool registerShortcut(const QString& accelerator, std::function<void()> onPress,
                          const ShortcutLabel& label) override;

    // The window WM_HOTKEY arrives at (an HWND), so that a press can be posted to it.
    void* window() const { return window_; }

    // A WM_HOTKEY's lParam: the modifier flags in the low word, the virtual key in the high one.
    void pressed(std::uint32_t modifiers, std::uint32_t virtualKey);

private:
    using Registration = WindowsHotkeyRegistration;

    void letGo(const Registration& registration) override;

    void* window_ = nullptr; // HWND, null when Windows refused to make it
    int nextId_ = 1;
};

} // namespace gw
