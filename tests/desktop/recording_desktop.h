#pragma once

// Stand-ins for the system's notifications and taskbar that only remember what they were told.

#include "desktop/notifications.h"
#include "desktop/taskbar_progress.h"

#include <QString>

#include <vector>

namespace gw::test {

class RecordingNotifications : public Notifications {
public:
    struct Shown {
        QString title;
        QString body;
    };
    std::vector<Shown> shown;

    void show(const QString& title, const QString& body) override {
        shown.push_back({title, body});
    }
};

class RecordingTaskbar : public TaskbarProgressIndicator {
public:
    std::vector<TaskbarProgress> progress;

    void set(const TaskbarProgress& shown) override { progress.push_back(shown); }
};

} // namespace gw::test
