#pragma once

// The app's three windows and their bridges in this process, over a store the caller owns,
// drawn by the software renderer: for runs that drive every screen many times and measure.

#include "startup_stand_in.h"
#include "ui/bridges.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>

namespace gw {

class AppStore;

class AppInProcess {
public:
    explicit AppInProcess(Clock now = wallClockMs);
    ~AppInProcess();
    AppInProcess(const AppInProcess&) = delete;
    AppInProcess& operator=(const AppInProcess&) = delete;

    // False (and the reason on stderr) when a window did not load.
    bool loaded() const { return main_ != nullptr; }
    // Shows the main window on `store`, as the host does once start-up is ready.
    void open(AppStore& store);
    // Goes to `location` and returns once its screen is built and drawn.
    void show(const QString& location);
    // Runs what is waiting, drops what was let go, and draws the main window.
    void settle();
    // Frees what the JavaScript heap no longer reaches.
    void collectGarbage();
    // A key pressed in the main window, as the keyboard sends it.
    void press(int key, const QString& text = {});

    UiBridges& bridges() { return bridges_; }
    QQuickWindow& main() { return *main_; }

private:
    StartupStandIn startup_;
    UiBridges bridges_;
    QQmlApplicationEngine engine_;
    QQuickWindow* main_ = nullptr;
};

// Resident memory of this process, in KiB.
long residentKiB();

} // namespace gw
