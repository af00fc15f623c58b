#pragma once

// The host's one piece of shared state. The ticker thread and the host commands meet only
// here, behind one mutex that nobody holds while touching a window, the tray or the
// notification service.

#include <mutex>
#include <vector>

#include "app/platform.h"
#include "app/tray_refresh.h"

namespace gw {

struct NativeStateData {
    TrayStatus trayStatus;
    std::vector<Alarm> alarms; // pending, in the order they were scheduled
    TrayApplied applied;
    bool closeToTaskbar = false;
};

class NativeState {
public:
    // Runs `change` under the lock and hands back what it returns; keep it short.
    template <class Change> auto with(Change&& change) {
        std::lock_guard lock(mutex_);
        return change(data_);
    }

private:
    std::mutex mutex_;
    NativeStateData data_;
};

} // namespace gw
