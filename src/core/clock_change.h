#pragma once

// Telling a change of the wall clock (set by hand, corrected by a time service) from time that
// really passed. Two readings are taken together: the wall clock, and a clock that only ever
// counts real time, suspend included. Between two pairs of readings both move alike unless
// someone moved the wall clock; a sleep moves both by the time asleep.

#include <cstdint>
#include <optional>

namespace gw {

struct ClockReading {
    std::int64_t wallMs = 0;
    // Real time since some fixed start, suspend included (on Linux CLOCK_BOOTTIME).
    std::int64_t elapsedMs = 0;
    bool operator==(const ClockReading&) const = default;
};

// Smaller differences are the jitter of reading two clocks, or a slew too small to show on any
// timer text.
inline constexpr std::int64_t CLOCK_SHIFT_TOLERANCE_MS = 1000;

// How far the wall clock was moved between the readings (negative when set back); none when it
// only kept time.
std::optional<std::int64_t> wallClockShift(const ClockReading& before, const ClockReading& after);

} // namespace gw
