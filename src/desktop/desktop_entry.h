#pragma once

namespace gw {

// The desktop keys taskbar progress by the application's .desktop id, so that entry must exist.
// Writes it to the user's applications folder when it is missing; failing to is only logged.
void ensureDesktopEntry();

} // namespace gw
