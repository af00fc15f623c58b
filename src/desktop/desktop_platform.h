#pragma once

// The Platform of the desktop host. The host events arrive as calls (deliverAlarm, …) the host
// wires to its signals.

#include <QString>
#include <QWindow>

#include <cstdint>
#include <functional>

#include "desktop/global_hotkeys.h"
#include "desktop/host_commands.h"
#include "desktop/notifications.h"
#include "host/host_platform.h"

namespace gw {

// The host's windows by label ("main", "mini", "capture"); null when a window is missing.
struct PlatformWindows {
    std::function<QWindow*(const QString& label)> find;
    // Shows a frameless window above the others (always on top, no taskbar button) and focuses it.
    std::function<void(QWindow*)> showFloating;
    std::function<void(QWindow*)> centre;
    // Which window had the keyboard focus, in any application (0: cannot tell), and giving it
    // back, so that closing the capture window returns the user to where they were typing.
    std::function<std::uint32_t()> focusedWindow;
    std::function<void(std::uint32_t)> focusWindow;
};

class DesktopPlatform : public HostPlatform {
public:
    DesktopPlatform(HostCommands& host, GlobalHotkeys& hotkeys, Notifications& notifications,
                    PlatformWindows windows);
    ~DesktopPlatform() override;

    std::string kind() const override { return "desktop"; }
    std::string os() const override;

    void notify(const std::string& title, const std::string& body) override;
    void scheduleAlarms(const std::vector<Alarm>& alarms) override;
    bool registerShortcut(const std::string& name, const std::string& accelerator,
                          std::function<void()> callback) override;
    void unregisterAllShortcuts() override;
    void setTrayStatus(const TrayStatus& status) override;
    Unsubscribe onTrayAction(std::function<void(const std::string& action)> callback) override;
    void showMain() override;
    void setCloseToTaskbar(bool enabled) override;
    void setMiniTimerVisible(bool visible) override;
    bool isMiniTimerVisible() const override;
    bool keepsWindowsOnTop() const override;
    void showCapture() override;
    void hideCapture() override;
    // Only the capture window hides itself.
    void hideSelf() override;
    void broadcast(const std::string& event, const nlohmann::json& payload) override;
    bool saveTextFile(const std::string& defaultName, const std::string& contents) override;

    // The host's events, wired by the host to the ticker, the tray and the capture window.
    void deliverAlarm(const QString& id);
    void deliverWake(qint64 gapMs);
    void deliverTrayAction(const QString& action);
    void deliverCaptureBlur();

private:
    QWindow* window(const char* label) const;
    // The desktop's word on a shortcut it answers for later (one that asks the user first).
    void shortcutSettled(const QString& accelerator);

    HostCommands& host_;
    GlobalHotkeys& hotkeys_;
    Notifications& notifications_;
    PlatformWindows windows_;
    // Whether the main window had the focus when the capture window was last shown.
    bool mainHadFocus_ = false;
    std::uint32_t focusBeforeCapture_ = 0;
};

} // namespace gw
