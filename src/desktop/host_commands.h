#pragma once

// The five host commands the screens use to reach the operating system, as a typed interface,
// and their desktop implementation over the ticker, the tray, notifications and the taskbar.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "app/native_state.h"
#include "app/platform.h"
#include "desktop/ticker.h"

namespace gw {

class Notifications;
class TaskbarProgressIndicator;

class HostCommands {
public:
    virtual ~HostCommands() = default;

    // Replaces every pending alarm.
    virtual void schedule_alarms(std::vector<Alarm> alarms) = 0;
    // Sets the tooltip at once; the next tick draws the rest.
    virtual void set_tray_status(TrayStatus status) = 0;
    virtual void show_main_window() = 0;
    virtual void set_close_to_taskbar(bool enabled) = 0;
    // False when the user cancelled; throws TextFileError with the system's text.
    virtual bool save_text_file(const std::string& defaultName, const std::string& contents) = 0;
};

// What the host's commands and its ticker touch. Every hook may be left empty (a missing tray
// or window is skipped) and is only called on the GUI thread.
struct HostSurface {
    std::function<QWindow*()> mainWindow;
    std::function<void()> showMainWindow;
    std::function<void(const QImage&)> setTrayIcon;
    std::function<void()> showBaseTrayIcon;
    std::function<void(const QString&)> setTrayToolTip;
};

class DesktopHostCommands : public QObject, public HostCommands {
    Q_OBJECT
public:
    // Alarms notify through `notifications`; the running block shows on `taskbar`. Both outlive
    // the commands.
    DesktopHostCommands(HostSurface surface, Notifications& notifications,
                        TaskbarProgressIndicator& taskbar, QObject* parent = nullptr);

    // Starts the once-a-second thread, measuring the first gap from now.
    void start();

    // The system has just resumed: the time away is measured now rather than at the next tick.
    void systemResumed() { ticker_.tickNow(); }

    // Read on every close of the main window: minimise (true) or hide (false).
    bool closeToTaskbar();

    void schedule_alarms(std::vector<Alarm> alarms) override;
    void set_tray_status(TrayStatus status) override;
    void show_main_window() override;
    void set_close_to_taskbar(bool enabled) override;
    bool save_text_file(const std::string& defaultName, const std::string& contents) override;

Q_SIGNALS:
    // The host events, delivered on the GUI thread.
    void alarm(const QString& id);
    void systemWake(qint64 gapMs);

private:
    void applyTick(std::optional<std::int64_t> wakeGap, const TickOutcome& outcome);
    bool mainWindowLookedAt() const;
    void applyTray(const TrayRefresh& refresh);

    HostSurface surface_;
    NativeState state_;
    Notifications& notifications_;
    TaskbarProgressIndicator& taskbar_;
    Ticker ticker_;
};

// The badge pixels as an image for the tray.
QImage badgeImage(const TrayBadge& badge, const std::optional<std::string>& colour);

} // namespace gw
