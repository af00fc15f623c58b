#pragma once

// Store actions run one after another, in the order they were asked for. An action that finds
// the file locked by another program is not waited for on the spot (that would freeze every
// window for as long as the lock lasts): it is tried again, whole, from the event loop, until the
// lock is free or a short while has passed. A failed try rolled back and left the store's fields
// as they were, so trying again starts from a clean state.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/failure_source.h"

namespace gw {

class ActionQueue {
public:
    using Action = std::function<void()>;
    // Told once, when the action went through (no error) or failed for good.
    using Settled = std::function<void(const std::optional<ActionFailure>& failure)>;
    // Calls `run` from the event loop after `delayMs`.
    using Defer = std::function<void(std::int64_t delayMs, std::function<void()> run)>;

    // How long one try waits for the lock, short enough that the window does not stutter.
    static constexpr int kBusySliceMs = 10;
    static constexpr std::int64_t kRetryEveryMs = 50;
    // Tries of a locked action before it fails with the database's message: about a second and
    // a half. Counted rather than timed, so that a wall clock moved meanwhile changes nothing.
    static constexpr int kTries = 30;

    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Without a way to defer (no event loop) a locked action fails at once.
    void setDefer(Defer defer) { defer_ = std::move(defer); }

    // Runs the action now, or after those still waiting for the lock.
    void run(Action action, Settled settled);

    // Called by the store as an action begins to read or write: while an earlier action waits
    // for the lock, one run outside the queue (a caller that needs its answer at once) fails
    // with that lock's message, so that it cannot overtake the earlier one.
    void admit() const;

    // An action waits for the lock to be freed.
    bool waiting() const { return retryPending_; }

private:
    struct Entry {
        Action action;
        Settled settled;
        int tries = 0;
    };

    void drain();

    Defer defer_;
    std::deque<Entry> entries_;
    bool draining_ = false;
    bool retryPending_ = false;
    std::string lockMessage_;
    int lockCode_ = 0;
    // Deferred retries outlive nothing: they find this gone when the queue was dropped first.
    std::shared_ptr<ActionQueue*> self_ = std::make_shared<ActionQueue*>(this);
};

} // namespace gw
