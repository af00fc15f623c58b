#include "core/active_timer.h"

#include <algorithm>
#include <limits>

namespace gw {

namespace {

bool canBeRight(const TimerState& timer, std::int64_t now) {
    if (timer.status == TimerStatus::Idle || !timer.startedAt || *timer.startedAt > now) {
        return false;
    }
    return !timer.pausedAt || (*timer.pausedAt >= *timer.startedAt && *timer.pausedAt <= now);
}

} // namespace

TimerState timerToRun(const std::optional<TimerState>& stored, const Block& block,
                      std::int64_t now) {
    if (stored && canBeRight(*stored, now)) {
        return *stored;
    }
    const std::int64_t start = std::min(block.actualStart.value_or(now), now);
    const auto minutes =
        std::clamp<std::int64_t>(block.plannedMinutes, 1, std::numeric_limits<int>::max());
    return startTimer(start, static_cast<int>(minutes), block.id, block.kind);
}

} // namespace gw
