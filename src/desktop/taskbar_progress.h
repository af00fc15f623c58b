#pragma once

#include "app/tray_refresh.h"

namespace gw {

// The running block's progress on the main window's taskbar button, where the desktop draws one.
class TaskbarProgressIndicator {
public:
    virtual ~TaskbarProgressIndicator() = default;

    // Called only when the progress changes. None removes the bar.
    virtual void set(const TaskbarProgress& progress) = 0;
};

} // namespace gw
