#pragma once

// Whether the desktop session is a Wayland one. A program on XWayland counts too: its X11 key
// grabs see keys only while one of its own X windows has the focus, never from other programs.

#include <string_view>

namespace gw {

// From the values of WAYLAND_DISPLAY and XDG_SESSION_TYPE (empty when unset).
bool isWaylandSession(std::string_view waylandDisplay, std::string_view sessionType);
// From this process's environment.
bool isWaylandSession();

} // namespace gw
