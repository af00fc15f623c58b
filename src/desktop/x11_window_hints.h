#pragma once

#include <cstdint>

class QWindow;

namespace gw {

// Keeps a floating window off the taskbar and pager and on every virtual desktop. Window
// managers drop these states on hide, so call it on every show. Does nothing outside X11.
void keepFloatingWindowOutOfTaskbar(QWindow* window);

// The window that has the keyboard focus, whichever application it belongs to; 0 when there is
// none to tell (no X11, focus on nothing or on the pointer's root).
std::uint32_t keyboardFocusWindow();

// Gives the keyboard focus back to a window `keyboardFocusWindow` named. A window that has gone
// since is ignored quietly.
void giveKeyboardFocus(std::uint32_t window);

} // namespace gw
