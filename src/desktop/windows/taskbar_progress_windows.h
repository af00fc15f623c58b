#pragma once

#include "desktop/taskbar_progress.h"

namespace gw {

// The taskbar button's progress on Windows is not drawn yet: the button simply shows none, as on
// a Linux taskbar without the launcher-entry convention.
class WindowsTaskbarProgress : public TaskbarProgressIndicator {
public:
    void set(const TaskbarProgress&) override {}
};

} // namespace gw
