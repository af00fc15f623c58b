/*
 * Performs the state changes of one host tick and hands back what the caller must act on.
 * storeTrayStatus clears the applied values that refreshTray compares against.
 */
#include "app/ticker_step.h"

#include <algorithm>

namespace gw {

std::optional<std::int64_t> detectWake(std::int64_t& previousTick, std::int64_t now) {
    // Ticks 32 s apart give a gap of 31000 ms and are reported; 31 s apart give exactly 30000 and
    // are not.
    const std::int64_t gap = now - previousTick - TICK_MS;
    previousTick = now;
    if (gap > WAKE_GAP_MS) {
        return gap;
    }
    return std::nullopt;
}

TickOutcome tickState(NativeStateData& state, std::int64_t now) {
    TickOutcome outcome;
    // Stable, so both due and remaining alarms keep their order.
    const auto firstLater = std::stable_partition(state.alarms.begin(), state.alarms.end(),
                                                  [now](const Alarm& a) { return a.at <= now; });
    outcome.due.assign(std::make_move_iterator(state.alarms.begin()),
                       std::make_move_iterator(firstLater));
    state.alarms.erase(state.alarms.begin(), firstLater);
    outcome.tray = refreshTray(state.applied, state.trayStatus, now);
    return outcome;
}

bool raisesNotification(const Alarm& alarm, bool mainWindowLookedAt) {
    return alarm.notify && !mainWindowLookedAt;
}

void storeTrayStatus(NativeStateData& state, TrayStatus status) {
    state.trayStatus = std::move(status);
    state.applied.trayTitle.reset();
    state.applied.progress.reset();
    state.applied.iconKey.clear();
    state.applied.windowTitle.clear();
}

} // namespace gw
