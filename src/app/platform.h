#pragma once

// Everything the application needs from the desktop beyond its own windows goes through one
// Platform object: notifications, alarms that keep firing while windows are hidden, wake
// detection, global hotkeys, the tray status, the mini timer and capture windows, messages
// between windows and saving a file. The desktop host implements it; tests use a recording fake.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gw {

// One scheduled reminder. `id` is "bell:" or "wrap:" followed by a block id, or "day-end".
struct Alarm {
    std::string id;
    std::int64_t at = 0;
    std::string title;
    std::string body;
    bool notify = false;

    bool operator==(const Alarm&) const = default;
};

// What the tray, the main window's title and its taskbar progress show.
struct TrayStatus {
    std::string title;
    std::string tooltip;
    std::optional<std::int64_t> endsAt; // bell instant of a running block
    std::string prefix;
    std::string state; // running | paused | bell; anything else is idle
    std::string label;
    std::optional<double> progress;
    std::optional<std::int64_t> totalMs;
    std::optional<std::string> colour; // "#" and six hexadecimal digits

    bool operator==(const TrayStatus&) const = default;
};

class Platform {
public:
    // Returned by every subscription; calling it more than once is harmless.
    using Unsubscribe = std::function<void()>;

    virtual ~Platform() = default;

    virtual std::string kind() const = 0; // "desktop" for the host implementation
    virtual std::string os() const = 0;   // macos | windows | linux | unknown

    virtual void notify(const std::string& title, const std::string& body) = 0;
    // Replaces every alarm of the previous call.
    virtual void scheduleAlarms(const std::vector<Alarm>& alarms) = 0;
    virtual Unsubscribe onAlarm(std::function<void(const std::string& id)> callback) = 0;
    virtual Unsubscribe onWake(std::function<void(std::int64_t gapMs)> callback) = 0;

    // Why shortcuts are not registered, heard with listen(): a `ShortcutStatus` message, with the
    // reasons named in core/hotkey_clash.h. A new listener hears the current status at once, as
    // the shortcuts are registered long before a screen asks.
    static constexpr const char* kShortcutStatusEvent = "shortcut-status";

    // False when the accelerator could not be registered (yet: a desktop may first ask the user,
    // and tells its answer in the status); never throws. `name` is the setting that holds it.
    virtual bool registerShortcut(const std::string& name, const std::string& accelerator,
                                  std::function<void()> callback) = 0;
    // Leaves the shortcut of the setting `name` unregistered on purpose and says why in the status.
    virtual void skipShortcut(const std::string& name, const std::string& reason) = 0;
    // Also forgets the status: the next registrations answer afresh.
    virtual void unregisterAllShortcuts() = 0;

    virtual void setTrayStatus(const TrayStatus& status) = 0;
    // The action is the tray menu item: start_pause, capture or mini.
    virtual Unsubscribe onTrayAction(std::function<void(const std::string& action)> callback) = 0;

    virtual void showMain() = 0;
    virtual void setCloseToTaskbar(bool enabled) = 0;
    virtual void setMiniTimerVisible(bool visible) = 0;
    virtual bool isMiniTimerVisible() const = 0;
    // Whether a window may keep itself above the others; a Wayland compositor decides that alone.
    virtual bool keepsWindowsOnTop() const { return true; }
    virtual void showCapture() = 0;
    // Hides the capture window and gives the focus back where it came from.
    virtual void hideCapture() = 0;
    // Hides the capture window without touching the focus (it already moved elsewhere).
    virtual void hideSelf() = 0;

    virtual void broadcast(const std::string& event, const nlohmann::json& payload) = 0;
    virtual Unsubscribe listen(const std::string& event,
                               std::function<void(const nlohmann::json& payload)> callback) = 0;

    // True when the file was written, false when the user cancelled.
    virtual bool saveTextFile(const std::string& defaultName, const std::string& contents) = 0;
};

} // namespace gw
