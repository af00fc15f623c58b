#pragma once

namespace gw {

// The desktop keys taskbar progress by the application's .desktop id, so that entry must exist.
// An installed entry (a package, `make install`) is the one to use; only without one is a
// fallback written to the user's applications folder, and it is taken away again once an
// installed entry appears, since the user's folder would hide the installed one. Failing to
// write is only logged.
void ensureDesktopEntry();

} // namespace gw
