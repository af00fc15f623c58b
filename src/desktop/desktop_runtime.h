#pragma once

#include "host/store_runtime.h"

#include <functional>
#include <memory>
#include <string>

namespace gw {

class AppWindows;
class DesktopHostCommands;
class DesktopPlatform;
class GlobalHotkeys;
class Notifications;
class TaskbarProgressIndicator;
class Tray;

// Everything that lives once the windows and the tray exist: the system's notifications and
// taskbar, the host commands and their ticker, hotkeys, sound, the desktop platform, and — once
// start-up has a database — the store and the sync layer that keeps the desktop in step with it.
class DesktopRuntime : public StoreRuntime {
    Q_OBJECT
public:
    DesktopRuntime(AppWindows& windows, Tray& tray, QObject* parent = nullptr);
    ~DesktopRuntime() override;

    bool closeToTaskbar() const;

    // Start-up's ready step: builds the store over the migrated database and loads it.
    void loadStore(Database& database);
    // As if the tray's item `action` was chosen.
    void deliverTrayAction(const QString& action);

private:
    void wireHostEvents(AppWindows& windows, Tray& tray);
    void beforeSync() override;
    // The main window comes forward with the route.
    void navigating(const std::string& route) override;
    // To the main window while it shows, otherwise as a notification.
    void reportFailure(const std::string& what, const std::string& error,
                       FailureSource source) override;

    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<TaskbarProgressIndicator> taskbar_;
    std::unique_ptr<DesktopHostCommands> commands_;
    std::unique_ptr<GlobalHotkeys> hotkeys_;
    std::unique_ptr<QObject> resumeWatch_;
    std::unique_ptr<DesktopPlatform> platform_;
    AppWindows& windows_;
};

} // namespace gw
