#pragma once

// What every host's Platform does alike: one process serves all its windows, so the messages
// between them and the host's own events (alarms, wake) are delivered in process, by name; and
// every new listener of the shortcut status hears the current one at once.

#include "app/platform.h"
#include "app/shortcut_status.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace gw {

class HostPlatform : public Platform {
public:
    Unsubscribe onAlarm(std::function<void(const std::string& id)> callback) override;
    Unsubscribe onWake(std::function<void(std::int64_t gapMs)> callback) override;
    void skipShortcut(const std::string& name, const std::string& reason) override;
    Unsubscribe listen(const std::string& event,
                       std::function<void(const nlohmann::json& payload)> callback) override;

protected:
    // Host events travel on the same channel as the windows' own messages, under names no window
    // uses for its own.
    static constexpr const char* kAlarmEvent = "alarm";
    static constexpr const char* kWakeEvent = "system-wake";
    static constexpr const char* kCaptureOpenEvent = "capture-open";

    using Listener = std::function<void(const nlohmann::json&)>;
    Unsubscribe subscribe(const std::string& event, Listener listener);
    void deliver(const std::string& event, const nlohmann::json& payload);

    // Each change of the shortcut status is told to its listeners at once.
    // `given`: the keys a desktop that picks them runs it with, in its own words.
    void shortcutRegistered(const std::string& accelerator, const std::string& given = {});
    void shortcutRefused(const std::string& accelerator, const std::string& reason);
    void shortcutsCleared();
    // Tells the status as it stands, when the desktop has yet to answer.
    void tellShortcutStatus();

private:
    // Listeners by event name. The map is shared with every unsubscribe function, so one called
    // after the platform is gone does nothing.
    struct Listeners {
        int nextId = 0;
        std::multimap<std::string, std::pair<int, Listener>> byEvent;
    };

    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    ShortcutStatus shortcutStatus_;
};

} // namespace gw
