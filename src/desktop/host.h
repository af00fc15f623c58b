#pragma once

#include "app/failure_source.h"
#include "desktop/launch_action.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class AppStore;
class AppWindows;
class DesktopRuntime;
class SingleInstance;
class Startup;
class Tray;

// The executable's one object: one instance per user, the main window's QML engine and the
// small windows' one, the tray, and start-up. Screens and store hook in between construction and
// run().
class Host {
public:
    static constexpr const char* kAppId = "app.gladwhirl.desktop";

    Host(int& argc, char** argv);
    ~Host();

    // False when another Gladwhirl of this user runs; it has been asked to come forward.
    bool isFirstInstance() const { return firstInstance_; }

    QQmlApplicationEngine& engine() { return *engine_; }
    // Prepares the small windows' engine when their first window is built.
    void setSmallEngineSetUp(std::function<void(QQmlEngine&)> setUp) {
        smallEngineSetUp_ = std::move(setUp);
    }
    Startup& startup() { return *startup_; }
    AppWindows& windows() { return *windows_; }

    static QString databasePath();

    // Told whenever the store is built (after start-up) or dropped (before a reload).
    void setStoreListener(std::function<void(AppStore*)> listener) {
        storeListener_ = std::move(listener);
    }

    // Where the desktop's routes go (the tray's and the mini timer's "open", "wrap").
    void setNavigator(std::function<void(const std::string& route)> navigator) {
        navigator_ = std::move(navigator);
    }
    // Where an action started from the tray, a hotkey or the mini timer reports its failure
    // while the main window shows (otherwise a notification tells it).
    void setFailureReporter(FailureReporter reporter) { failureReporter_ = std::move(reporter); }

    // Loads the windows, shows the main one, builds the tray and runs until "Quit".
    int run();

private:
    void buildWindows();
    // Exits when the window cannot be built: without it the application cannot run.
    static QQuickWindow* loadWindow(QQmlApplicationEngine& engine, const char* file);
    QQuickWindow* loadSmallWindow(const char* file);
    void buildTray();
    void startRuntime();
    // What a launch asked for; capture and start/pause wait until the store is ready.
    void perform(LaunchAction action);

    QApplication app_;
    std::unique_ptr<SingleInstance> instance_;
    bool firstInstance_ = true;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QQmlApplicationEngine> smallEngine_;
    std::function<void(QQmlEngine&)> smallEngineSetUp_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<AppWindows> windows_;
    std::unique_ptr<Tray> tray_;
    std::unique_ptr<DesktopRuntime> runtime_;
    std::vector<LaunchAction> waitingActions_;
    std::function<void(AppStore*)> storeListener_;
    std::function<void(const std::string& route)> navigator_;
    FailureReporter failureReporter_;
};

} // namespace gw
