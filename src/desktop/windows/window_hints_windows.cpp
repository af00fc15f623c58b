#include "desktop/window_hints.h"

#include <cstdint>

#include <windows.h>

// On Windows a tool window already has no taskbar button, and a window handle fits in 32 bits
// (the system keeps them so for 32-bit programs), so the foreground window can be named by one.

namespace gw {

namespace {

HWND handleOf(std::uint32_t window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

} // namespace

void keepFloatingWindowOutOfTaskbar(QWindow*) {}

std::uint32_t keyboardFocusWindow() {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetForegroundWindow()));
}

// Windows lets the foreground program hand the foreground on; the capture window is that
// program's while it has the keyboard.
void giveKeyboardFocus(std::uint32_t window) {
    const HWND handle = handleOf(window);
    if (window != 0 && IsWindow(handle))
        SetForegroundWindow(handle);
}

} // namespace gw
