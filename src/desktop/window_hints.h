#pragma once

#include <cstdint>

class QWindow;

// How the small windows get along with the window manager. Each operating system has its own file
// of these (linux/, windows/); where it cannot tell or do something, it answers 0 or does nothing.

namespace gw {

// Keeps a floating window off the taskbar and pager and on every virtual desktop. Window
// managers drop these states on hide, so call it on every show. Does nothing where the desktop
// has no such states (Wayland, offscreen).
void keepFloatingWindowOutOfTaskbar(QWindow* window);

// The window that has the keyboard focus, whichever application it belongs to; 0 when there is
// none to tell (no X11, focus on nothing or on the pointer's root, a system that does not say).
std::uint32_t keyboardFocusWindow();

// Gives the keyboard focus back to a window `keyboardFocusWindow` named. A window that has gone
// since is ignored quietly.
void giveKeyboardFocus(std::uint32_t window);

} // namespace gw
