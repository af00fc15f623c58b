#pragma once

// When a host that must copy the whole database out to keep it (the browser) does so: once
// writes have stopped for a while, so that a burst of writes costs one copy.

#include <cstdint>
#include <optional>

namespace gw {

inline constexpr std::int64_t SAVE_DEBOUNCE_MS = 300;

class SaveDebounce {
public:
    explicit SaveDebounce(std::int64_t quietMs = SAVE_DEBOUNCE_MS) : quietMs_(quietMs) {}

    // A write at `now` moves the save to `quietMs` after it.
    void wrote(std::int64_t now) { dueAt_ = now + quietMs_; }

    // When the next save is due; nothing when every write has been saved.
    std::optional<std::int64_t> dueAt() const { return dueAt_; }

    // True when a save is due at `now`, which the caller then makes; false before it is due
    // (a later write moved it) or when nothing waits.
    bool take(std::int64_t now);

    // True when a write waits, whether or not its time has come (the page is going away).
    bool takeAnyPending();

private:
    std::int64_t quietMs_;
    std::optional<std::int64_t> dueAt_;
};

} // namespace gw
