#pragma once

#include "app/failure_source.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace gw {

class AppStore;
class AppWindows;
class AudioOutput;
class Database;
class DesktopHostCommands;
class DesktopPlatform;
class GlobalHotkeys;
class Notifications;
class Repositories;
class SoundPlayer;
class SyncLayer;
class TaskbarProgressIndicator;
class Tray;

// Everything that lives once the windows and the tray exist: the system's notifications and
// taskbar, the host commands and their ticker, hotkeys, sound, the desktop platform, and — once
// start-up has a database — the repositories, the store and the sync layer that keeps the desktop
// in step with it.
class DesktopRuntime : public QObject {
    Q_OBJECT
public:
    DesktopRuntime(AppWindows& windows, Tray& tray, QObject* parent = nullptr);
    ~DesktopRuntime() override;

    bool closeToTaskbar() const;

    // Start-up's ready step: builds the store over the migrated database and loads it.
    void loadStore(Database& database);
    // Once the screens show the application: the sync layer starts.
    void startSync();
    // Before start-up runs again: everything that holds the old database goes.
    void dropStore();

    AppStore* store() const { return store_.get(); }
    bool syncing() const { return sync_ != nullptr; }
    // As if the tray's item `action` was chosen.
    void deliverTrayAction(const QString& action);

    // Where the sync layer's routes go (the screens' router); the main window comes forward too.
    void setNavigator(std::function<void(const std::string& route)> navigator) {
        navigator_ = std::move(navigator);
    }

    // Where an action started from the tray, a hotkey or the mini timer reports its failure
    // while the main window shows (otherwise a notification tells it).
    void setFailureReporter(FailureReporter reporter) { failureReporter_ = std::move(reporter); }

Q_SIGNALS:
    void storeChanged(AppStore* store);

private:
    void wireHostEvents(AppWindows& windows, Tray& tray);
    void reportFailure(const std::string& what, const std::string& error, FailureSource source);

    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<TaskbarProgressIndicator> taskbar_;
    std::unique_ptr<DesktopHostCommands> commands_;
    std::unique_ptr<GlobalHotkeys> hotkeys_;
    std::unique_ptr<QObject> resumeWatch_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<Repositories> repos_;
    std::unique_ptr<AppStore> store_;
    std::unique_ptr<SyncLayer> sync_;
    QTimer syncTimer_;
    std::function<void(const std::string& route)> navigator_;
    FailureReporter failureReporter_;
    AppWindows& windows_;
};

} // namespace gw
