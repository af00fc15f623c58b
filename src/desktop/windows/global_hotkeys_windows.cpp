#include "desktop/windows/global_hotkeys_windows.h"

#include "core/windows_keys.h"
#include "desktop/windows/hidden_window.h"

#include <utility>

#include <windows.h>

namespace gw {

namespace {

constexpr wchar_t WINDOW_CLASS[] = L"GladwhirlHotkeys";
// RegisterHotKey reserves the ids above this for shared libraries.
constexpr int LAST_APPLICATION_ID = 0xBFFF;

// A window of their own rather than a Qt one: it lives as long as the registrations, whatever
// happens to the main window, and Windows' own modal loops (a native dialog, a window being
// dragged) still dispatch to it.
LRESULT CALLBACK hotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        if (auto* owner = hiddenWindowOwner<WindowsGlobalHotkeys>(window))
            owner->pressed(LOWORD(lParam), HIWORD(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

WindowsGlobalHotkeys::WindowsGlobalHotkeys(QObject* parent) : QObject(parent) {
    HWND window =
        makeHiddenWindow(WINDOW_CLASS, hotkeyWindowProc, HiddenWindowKind::MessageOnly, this);
    if (!window) {
        qCWarning(lcHotkeys) << "no window for global hotkeys; error" << GetLastError();
        return;
    }
    window_ = window;
}

WindowsGlobalHotkeys::~WindowsGlobalHotkeys() {
    unregisterAll();
    if (window_)
        DestroyWindow(static_cast<HWND>(window_));
}

bool WindowsGlobalHotkeys::registerShortcut(const QString& accelerator,
                                            std::function<void()> onPress, const ShortcutLabel&) {
    unregister(accelerator);
    if (!window_) {
        refuse(accelerator, HotkeyFailure::Unsupported, QStringLiteral("no window to receive it"));
        return false;
    }
    const auto parsed = parseWindowsAccelerator(accelerator.toStdString());
    if (!parsed) {
        refuse(accelerator, HotkeyFailure::UnknownKey, QStringLiteral("unknown key or modifier"));
        return false;
    }
    if (nextId_ > LAST_APPLICATION_ID) {
        refuse(accelerator, HotkeyFailure::Refused, QStringLiteral("no hotkey ids left"));
        return false;
    }
    const int id = nextId_++;
    // Held keys repeat WM_HOTKEY unless asked not to.
    if (!RegisterHotKey(static_cast<HWND>(window_), id, parsed->modifiers | MOD_NOREPEAT,
                        parsed->virtualKey)) {
        const bool taken = GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED;
        refuse(accelerator, taken ? HotkeyFailure::Taken : HotkeyFailure::Refused,
               taken ? QStringLiteral("already taken by another program")
                     : QStringLiteral("refused by Windows"));
        return false;
    }
    hold(accelerator, Registration{id, parsed->modifiers, parsed->virtualKey}, std::move(onPress));
    return true;
}

void WindowsGlobalHotkeys::letGo(const Registration& registration) {
    UnregisterHotKey(static_cast<HWND>(window_), registration.id);
}

void WindowsGlobalHotkeys::pressed(std::uint32_t modifiers, std::uint32_t virtualKey) {
    const auto accelerator = heldFor([&](const Registration& registration) {
        return registration.modifiers == modifiers && registration.virtualKey == virtualKey;
    });
    if (accelerator)
        pressLater(this, *accelerator);
}

} // namespace gw
