#pragma once

#include <functional>
#include <map>
#include <utility>

namespace gw {

// Listeners called in the order they were added; each addition hands back its own removal.
template <class... Args> class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // The returned removal must not be called after the list is gone.
    std::function<void()> add(Listener listener) {
        const int key = nextKey_++;
        listeners_.emplace(key, std::move(listener));
        return [this, key] { listeners_.erase(key); };
    }

    // Calls the listeners present when it starts, so one may add or remove listeners (its own
    // included) while it runs.
    void notify(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [key, listener] : listeners) {
            listener(args...);
        }
    }

private:
    int nextKey_ = 0;
    std::map<int, Listener> listeners_;
};

} // namespace gw
