#pragma once

// The main window's taskbar progress, as the Linux launcher-entry signal keyed by the installed
// .desktop file. Taskbars without that convention simply show nothing.

#include <QDBusConnection>

#include "desktop/taskbar_progress.h"

namespace gw {

class TaskbarProgressSignal : public TaskbarProgressIndicator {
public:
    static constexpr const char* kAppUri = "application://app.gladwhirl.desktop.desktop";

    explicit TaskbarProgressSignal(QDBusConnection bus = QDBusConnection::sessionBus());

    // None removes the bar; paused keeps the bar at its percentage (the launcher-entry
    // convention has no paused look).
    void set(const TaskbarProgress& progress) override;

private:
    QDBusConnection bus_;
};

} // namespace gw
