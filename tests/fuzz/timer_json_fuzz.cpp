// The running timer as stored: whatever the text, it decodes or reports an error, and a decoded
// timer survives a round trip and every timer action.

#include "core/settings.h"
#include "core/timer.h"
#include "core/timer_json.h"
#include "fuzz_support.h"

using gw::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once before the first input, so the zone is already set when any timer
    // is decoded.
    gw::fuzz::useZoneWithDaylightSaving();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gw::TimerDecodeResult decoded = gw::timerFromJsonText(gw::fuzz::textOf(data, size));
    // Exactly one of the two must hold: a timer with empty error text, or error text with no
    // timer. Both together or neither fails.
    check(decoded.timer.has_value() != !decoded.error.empty());
    if (!decoded.timer) {
        return 0;
    }
    const gw::TimerState& state = *decoded.timer;
    const gw::TimerDecodeResult again = gw::timerFromJsonText(gw::timerToJsonText(state));
    check(again.timer == state);

    const gw::TimerConfig config = gw::timerConfigFrom(gw::DEFAULT_SETTINGS);
    // A timer without a start time is treated as started at 0, which puts `now` 45 minutes after
    // that.
    const std::int64_t now = state.startedAt.value_or(0) + 45 * gw::MINUTE_MS;
    const gw::TimerView view = gw::viewTimer(state, now, config);
    check(view.remainingMs >= 0 && view.overtimeMs >= 0 && view.progress <= 1.0);
    // Each action takes the state the one before it returned, so they also run on combinations a
    // stored text may not hold. The results are not checked; the calls only have to return.
    gw::TimerState next = gw::togglePauseTimer(state, now);
    next = gw::extendTimer(next, config);
    next = gw::addPausedTime(next, gw::MINUTE_MS);
    next = gw::runTimerFor(next, now, 5);
    next = gw::endTimer(next, now + gw::MINUTE_MS, "completed");
    gw::viewTimer(next, now, config);
    gw::elapsedMinutes(next, now);
    return 0;
}
