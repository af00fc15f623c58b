#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "app/platform.h"

namespace gw {

// The platform's latest word on the global shortcuts (which were registered, which refused and
// why, the keys a desktop gave), kept for a screen model while it listens.
class ShortcutStatusFollower {
public:
    ShortcutStatusFollower() = default;
    ~ShortcutStatusFollower() { stop(); }
    ShortcutStatusFollower(const ShortcutStatusFollower&) = delete;
    ShortcutStatusFollower& operator=(const ShortcutStatusFollower&) = delete;

    // Listens to `platform`, if there is one, calling `changed` after each word. The platform
    // answers a new listener at once with what it said before.
    void listen(Platform* platform, std::function<void()> changed);
    // Stops listening; the last word stays.
    void stop();
    // Stops listening and forgets the last word, as for a store just opened.
    void forget();

    const nlohmann::json& status() const { return status_; }

private:
    nlohmann::json status_ = nlohmann::json::object();
    Platform::Unsubscribe unsubscribe_;
};

} // namespace gw
