#include "ui/actions/shortcut_status_follower.h"

#include <utility>

namespace gw {

void ShortcutStatusFollower::listen(Platform* platform, std::function<void()> changed) {
    stop();
    if (!platform)
        return;
    unsubscribe_ =
        platform->listen(Platform::kShortcutStatusEvent,
                         [this, changed = std::move(changed)](const nlohmann::json& status) {
                             status_ = status.is_object() ? status : nlohmann::json::object();
                             changed();
                         });
}

void ShortcutStatusFollower::stop() {
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
}

void ShortcutStatusFollower::forget() {
    stop();
    status_ = nlohmann::json::object();
}

} // namespace gw
