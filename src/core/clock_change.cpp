#include "core/clock_change.h"

namespace gw {

std::optional<std::int64_t> wallClockShift(const ClockReading& before, const ClockReading& after) {
    const std::int64_t shift =
        (after.wallMs - before.wallMs) - (after.elapsedMs - before.elapsedMs);
    if (shift > -CLOCK_SHIFT_TOLERANCE_MS && shift < CLOCK_SHIFT_TOLERANCE_MS) {
        return std::nullopt;
    }
    return shift;
}

} // namespace gw
