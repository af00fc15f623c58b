#include "desktop/window_hints.h"

// On Windows a tool window already has no taskbar button, and which program has the keyboard is
// not asked yet: the host then goes by what Qt knows of its own windows.

namespace gw {

void keepFloatingWindowOutOfTaskbar(QWindow*) {}

std::uint32_t keyboardFocusWindow() {
    return 0;
}

void giveKeyboardFocus(std::uint32_t) {}

} // namespace gw
