#include "host/host_platform.h"

#include <vector>

namespace gw {

Platform::Unsubscribe HostPlatform::onAlarm(std::function<void(const std::string&)> callback) {
    return subscribe(kAlarmEvent, [callback = std::move(callback)](const nlohmann::json& id) {
        callback(id.get<std::string>());
    });
}

Platform::Unsubscribe HostPlatform::onWake(std::function<void(std::int64_t)> callback) {
    return subscribe(kWakeEvent, [callback = std::move(callback)](const nlohmann::json& gap) {
        callback(gap.get<std::int64_t>());
    });
}

void HostPlatform::skipShortcut(const std::string& name, const std::string& reason) {
    shortcutStatus_.skipped(name, reason);
    tellShortcutStatus();
}

void HostPlatform::shortcutRegistered(const std::string& accelerator, const std::string& given) {
    shortcutStatus_.registered(accelerator, given);
    tellShortcutStatus();
}

void HostPlatform::shortcutRefused(const std::string& accelerator, const std::string& reason) {
    shortcutStatus_.refused(accelerator, reason);
    tellShortcutStatus();
}

void HostPlatform::shortcutsCleared() {
    shortcutStatus_.clear();
    tellShortcutStatus();
}

void HostPlatform::tellShortcutStatus() {
    deliver(kShortcutStatusEvent, shortcutStatus_.message());
}

Platform::Unsubscribe HostPlatform::listen(const std::string& event, Listener callback) {
    if (event != kShortcutStatusEvent)
        return subscribe(event, std::move(callback));
    auto unsubscribe = subscribe(event, callback);
    callback(shortcutStatus_.message());
    return unsubscribe;
}

Platform::Unsubscribe HostPlatform::subscribe(const std::string& event, Listener listener) {
    const int id = listeners_->nextId++;
    listeners_->byEvent.emplace(event, std::make_pair(id, std::move(listener)));
    return [weak = std::weak_ptr<Listeners>(listeners_), event, id] {
        const auto listeners = weak.lock();
        if (!listeners)
            return;
        auto [first, last] = listeners->byEvent.equal_range(event);
        for (auto it = first; it != last; ++it) {
            if (it->second.first == id) {
                listeners->byEvent.erase(it);
                return;
            }
        }
    };
}

void HostPlatform::deliver(const std::string& event, const nlohmann::json& payload) {
    // A listener may unsubscribe itself or others while being called: deliver to a snapshot of
    // ids and skip those gone in the meantime.
    std::vector<int> ids;
    auto [first, last] = listeners_->byEvent.equal_range(event);
    for (auto it = first; it != last; ++it)
        ids.push_back(it->second.first);
    const auto listeners = listeners_;
    for (const int id : ids) {
        auto [from, to] = listeners->byEvent.equal_range(event);
        for (auto it = from; it != to; ++it) {
            if (it->second.first == id) {
                const Listener listener = it->second.second;
                listener(payload);
                break;
            }
        }
    }
}

} // namespace gw
