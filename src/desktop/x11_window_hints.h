#pragma once

class QWindow;

namespace gw {

// Keeps a floating window off the taskbar and pager and on every virtual desktop. Window
// managers drop these states on hide, so call it on every show. Does nothing outside X11.
void keepFloatingWindowOutOfTaskbar(QWindow* window);

} // namespace gw
