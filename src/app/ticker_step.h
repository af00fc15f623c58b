#pragma once

// One second of the host's background thread, without the thread: wake detection, the alarms
// that fell due and the tray refresh, as functions of the state and the instant.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/native_state.h"

namespace gw {

inline constexpr std::int64_t TICK_MS = 1000;
// Longer pauses of the loop than this are reported as a wake from sleep.
inline constexpr std::int64_t WAKE_GAP_MS = 30'000;

// Moves `previousTick` on to now and answers the gap when the loop was held up long enough to
// count as a sleep. Both are read from a clock of real time that counts suspend, so that a wall
// clock set forward is not taken for time away.
std::optional<std::int64_t> detectWake(std::int64_t& previousTick, std::int64_t now);

struct TickOutcome {
    std::vector<Alarm> due; // in the order they were scheduled
    TrayRefresh tray;
};

// The part of a tick done under the lock: takes the due alarms out of the pending list and
// computes the tray refresh.
TickOutcome tickState(NativeStateData& state, std::int64_t now);

// Whether a due alarm raises a system notification. The page gives its own feedback while the
// user looks at the main window, so nothing is raised then.
bool raisesNotification(const Alarm& alarm, bool mainWindowLookedAt);

// What set_tray_status does to the state: the new status replaces the old, and the next tick
// applies everything again.
void storeTrayStatus(NativeStateData& state, TrayStatus status);

} // namespace gw
