#pragma once

// The Platform of the browser page. One page is the whole application: alarms are page timers,
// the title is the tray, shortcuts work while the page has the keyboard, the capture window and
// the mini timer are drawn inside the page, and messages reach the other tabs over the page's
// broadcast channel.

#include "app/native_state.h"
#include "core/hotkeys.h"
#include "host/host_platform.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QKeyEvent;

namespace gw {

class PageWindows;

class WebPlatform : public QObject, public HostPlatform {
    Q_OBJECT
public:
    explicit WebPlatform(PageWindows& windows, QObject* parent = nullptr);
    ~WebPlatform() override;

    std::string kind() const override { return "web"; }
    std::string os() const override { return std::string(osName(os_)); }

    void notify(const std::string& title, const std::string& body) override;
    void scheduleAlarms(const std::vector<Alarm>& alarms) override;

    bool registerShortcut(const std::string& name, const std::string& accelerator,
                          std::function<void()> callback) override;
    void unregisterAllShortcuts() override;

    void setTrayStatus(const TrayStatus& status) override;
    // A page has no tray.
    Unsubscribe onTrayAction(std::function<void(const std::string& action)> callback) override;

    void showMain() override;
    // A tab is closed, not hidden: there is no taskbar to close to.
    void setCloseToTaskbar(bool) override {}
    void setMiniTimerVisible(bool visible) override;
    bool isMiniTimerVisible() const override;
    void showCapture() override;
    void hideCapture() override;
    void hideSelf() override;

    void broadcast(const std::string& event, const nlohmann::json& payload) override;

    bool saveTextFile(const std::string& defaultName, const std::string& contents) override;

    // The page's `gw:` events: the capture overlay and the mini panel open and close by them,
    // whoever sent them.
    void pageEvent(const std::string& event);
    void fromOtherTab(const std::string& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void applyTray(std::int64_t now);
    bool runShortcut(const QKeyEvent& key) const;

    PageWindows& windows_;
    Os os_;
    std::vector<std::unique_ptr<QTimer>> alarmTimers_;
    QTimer ticker_;
    std::int64_t previousTick_ = 0;
    NativeStateData tray_;
    std::vector<std::pair<std::string, std::function<void()>>> shortcuts_;
};

} // namespace gw
