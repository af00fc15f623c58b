#pragma once

// Which timer a block stored as active runs on when the store loads it.

#include <cstdint>
#include <optional>

#include "core/records.h"
#include "core/timer.h"

namespace gw {

// The stored timer when it can be right at `now`; otherwise a new one counting the block's
// planned minutes (at least one, so its bell can ring) from its actual start, or from now when
// that start is missing or still to come. A timer that is missing, unreadable, idle, without a
// start, or started or paused after `now` cannot be right: the disc would stand still, and a
// finish would store an end before the start.
TimerState timerToRun(const std::optional<TimerState>& stored, const Block& block,
                      std::int64_t now);

} // namespace gw
