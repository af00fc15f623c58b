#include "core/timer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gw {

namespace {

// Read in both directions, so every status needs exactly one distinct name. A status missing here
// would be named "idle", while an unknown name gives nullopt.
constexpr std::array<std::pair<TimerStatus, std::string_view>, 4> STATUS_NAMES{{
    {TimerStatus::Idle, "idle"},
    {TimerStatus::Running, "running"},
    {TimerStatus::Paused, "paused"},
    {TimerStatus::Ended, "ended"},
}};

constexpr std::array<std::pair<TimerPhase, std::string_view>, 6> PHASE_NAMES{{
    {TimerPhase::Idle, "idle"},
    {TimerPhase::Focus, "focus"},
    {TimerPhase::WrapUp, "wrapUp"},
    {TimerPhase::Bell, "bell"},
    {TimerPhase::Paused, "paused"},
    {TimerPhase::Ended, "ended"},
}};

bool isActive(const TimerState& state) {
    return state.status == TimerStatus::Running || state.status == TimerStatus::Paused;
}

TimerPhase phaseOf(const TimerState& state, std::int64_t remainingMs, const TimerConfig& config) {
    switch (state.status) {
    case TimerStatus::Idle:
        return TimerPhase::Idle;
    case TimerStatus::Paused:
        return TimerPhase::Paused;
    case TimerStatus::Ended:
        return TimerPhase::Ended;
    case TimerStatus::Running:
        break;
    }
    // Tested before wrap-up, because a remaining time of 0 is also within wrapUpMs and would
    // otherwise hide the bell.
    if (remainingMs <= 0) {
        return TimerPhase::Bell;
    }
    if (remainingMs <= config.wrapUpMs && wrapUpApplies(state, config)) {
        return TimerPhase::WrapUp;
    }
    return TimerPhase::Focus;
}

} // namespace

std::string_view timerStatusName(TimerStatus status) {
    for (const auto& [value, name] : STATUS_NAMES) {
        if (value == status) {
            return name;
        }
    }
    return "idle";
}

std::optional<TimerStatus> timerStatusFromName(std::string_view name) {
    for (const auto& [value, text] : STATUS_NAMES) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string_view timerPhaseName(TimerPhase phase) {
    for (const auto& [value, name] : PHASE_NAMES) {
        if (value == phase) {
            return name;
        }
    }
    return "idle";
}

TimerConfig timerConfigFrom(const Settings& settings) {
    return {
        .wrapUpMs = settings.wrapUpMinutes * MINUTE_MS,
        .capMs = settings.blockCapMinutes * MINUTE_MS,
        .extendMs = settings.extendMinutes * MINUTE_MS,
    };
}

TimerState idleTimer() {
    return TimerState{};
}

TimerState startTimer(std::int64_t now, int plannedMinutes, std::optional<std::string> blockId,
                      std::string kind) {
    if (plannedMinutes <= 0) {
        throw TimerError("plannedMinutes must be positive");
    }
    TimerState state;
    state.blockId = std::move(blockId);
    state.kind = std::move(kind);
    state.status = TimerStatus::Running;
    state.startedAt = now;
    state.plannedMs = plannedMinutes * MINUTE_MS;
    return state;
}

// Only a running timer can be paused; a second pause therefore cannot overwrite pausedAt and lose
// the time already spent paused.
TimerState pauseTimer(const TimerState& state, std::int64_t now) {
    if (state.status != TimerStatus::Running) {
        return state;
    }
    TimerState next = state;
    next.status = TimerStatus::Paused;
    next.pausedAt = now;
    return next;
}

TimerState resumeTimer(const TimerState& state, std::int64_t now) {
    if (state.status != TimerStatus::Paused || !state.pausedAt) {
        return state;
    }
    TimerState next = state;
    next.status = TimerStatus::Running;
    // Clamped at zero so that a clock set back during the pause cannot lower the paused total and
    // inflate the elapsed time.
    next.pausedTotalMs += std::max<std::int64_t>(0, now - *state.pausedAt);
    next.pausedAt.reset();
    return next;
}

// Idle and ended timers fall through to resumeTimer, which returns them unchanged.
TimerState togglePauseTimer(const TimerState& state, std::int64_t now) {
    return state.status == TimerStatus::Running ? pauseTimer(state, now) : resumeTimer(state, now);
}

// Re-plans an active timer to ring `minutes` from now. An inactive timer is returned before the
// argument is checked, so it never throws.
TimerState runTimerFor(const TimerState& state, std::int64_t now, int minutes) {
    if (!isActive(state)) {
        return state;
    }
    if (minutes <= 0) {
        throw TimerError("minutes must be positive");
    }
    // Closes an open pause first; otherwise the time since pausedAt would count as elapsed below.
    TimerState next = resumeTimer(state, now);
    // A pause that lost its start cannot be resumed; the run still has to start ticking now.
    next.status = TimerStatus::Running;
    next.pausedAt.reset();
    // The plan covers the time already used: 12 minutes elapsed and 5 asked for give 17 planned,
    // so 5 remain. Earlier extensions must be cleared, as timerDurationMs would add them on top.
    next.plannedMs = timerElapsedMs(next, now) + minutes * MINUTE_MS;
    next.extendedMs = 0;
    next.extensions = 0;
    next.shortRun = true;
    return next;
}

TimerState extendTimer(const TimerState& state, const TimerConfig& config) {
    const std::int64_t amount = extensionAvailableMs(state, config);
    if (!isActive(state) || amount <= 0) {
        return state;
    }
    TimerState next = state;
    next.extendedMs += amount;
    next.extensions += 1;
    // An extended run counts as a normal one again, so the wrap-up phase can apply to it.
    next.shortRun = false;
    return next;
}

TimerState endTimer(const TimerState& state, std::int64_t now, std::string reason) {
    if (!isActive(state)) {
        return state;
    }
    // Ending during a pause first books that pause, so it is not counted as elapsed. From then on
    // endedAt fixes the elapsed time.
    TimerState next = resumeTimer(state, now);
    next.status = TimerStatus::Ended;
    next.endedAt = now;
    next.endReason = std::move(reason);
    return next;
}

// Takes time out of the elapsed total after the fact, without a pause having been made; the block
// then runs that much longer.
TimerState addPausedTime(const TimerState& state, std::int64_t ms) {
    if (!isActive(state) || ms <= 0) {
        return state;
    }
    TimerState next = state;
    next.pausedTotalMs += ms;
    return next;
}

TimerState followClockShift(const TimerState& state, std::int64_t shiftMs) {
    if (!isActive(state) || shiftMs == 0) {
        return state;
    }
    TimerState next = state;
    const auto move = [shiftMs](std::optional<std::int64_t>& at) {
        if (at) {
            *at += shiftMs;
        }
    };
    move(next.startedAt);
    move(next.pausedAt);
    return next;
}

bool isShortRun(const TimerState& state) {
    return state.shortRun.value_or(false);
}

std::int64_t timerDurationMs(const TimerState& state) {
    return state.plannedMs + state.extendedMs;
}

// Measures up to `now` while running, but up to pausedAt or endedAt once stopped, so the value
// stands still. Started 30 minutes ago with 10 paused gives 20. The clamp covers a clock that
// moved back or paused time larger than the run.
std::int64_t timerElapsedMs(const TimerState& state, std::int64_t now) {
    if (!state.startedAt) {
        return 0;
    }
    std::int64_t reference = now;
    if (state.status == TimerStatus::Ended && state.endedAt) {
        reference = *state.endedAt;
    } else if (state.status == TimerStatus::Paused && state.pausedAt) {
        reference = *state.pausedAt;
    }
    return std::max<std::int64_t>(0, reference - *state.startedAt - state.pausedTotalMs);
}

// The last extension shrinks to fit the cap. With 15-minute steps and a cap of 90, a 50-minute
// block grows to 65, 80 and then 90, after which the result is 0. A block already over the cap
// gives a negative amount and also ends at 0.
std::int64_t extensionAvailableMs(const TimerState& state, const TimerConfig& config) {
    const std::int64_t amount = std::min(config.extendMs, config.capMs - timerDurationMs(state));
    // Less than a minute under the cap is not worth offering.
    return amount >= MINUTE_MS ? amount : 0;
}

// Besides a fixed minimum, the block must be at least twice the wrap-up, so that phase never fills
// more than half of it: a 5-minute wrap-up needs 10 minutes or more.
bool wrapUpApplies(const TimerState& state, const TimerConfig& config) {
    return !isShortRun(state) && config.wrapUpMs > 0 &&
           timerDurationMs(state) >= std::max(WRAP_UP_MIN_DURATION_MS, 2 * config.wrapUpMs);
}

TimerView viewTimer(const TimerState& state, std::int64_t now, const TimerConfig& config) {
    TimerView view;
    view.elapsedMs = timerElapsedMs(state, now);
    view.durationMs = timerDurationMs(state);
    // Remaining and overtime are clamped halves of the same difference, so at most one of them is
    // above zero.
    view.remainingMs = std::max<std::int64_t>(0, view.durationMs - view.elapsedMs);
    view.overtimeMs = std::max<std::int64_t>(0, view.elapsedMs - view.durationMs);
    view.progress = view.durationMs > 0 ? std::min(1.0, static_cast<double>(view.elapsedMs) /
                                                            static_cast<double>(view.durationMs))
                                        : 0.0;
    view.phase = phaseOf(state, view.remainingMs, config);
    const bool active = isActive(state);
    view.nextExtensionMs = active ? extensionAvailableMs(state, config) : 0;
    view.canExtend = view.nextExtensionMs > 0;
    // True only for an active timer, and already when less than a minute is left under the cap.
    view.capReached = active && view.nextExtensionMs == 0;
    if (state.status == TimerStatus::Running) {
        // Set only while running, since a pause has no known end. In overtime the remaining time
        // is 0 and this equals `now`.
        view.bellAt = now + view.remainingMs;
    }
    return view;
}

// Rounds halves up: 89 seconds give 1 minute, 90 seconds give 2.
std::int64_t elapsedMinutes(const TimerState& state, std::int64_t now) {
    return (timerElapsedMs(state, now) + MINUTE_MS / 2) / MINUTE_MS;
}

// Paused timers report no gap, as their time is not running anyway. The gap must exceed the
// threshold, and then all of it is returned, not just the excess: with a threshold of 10 minutes,
// 10 gives 0 and 12 gives 12.
std::int64_t detectAwayGap(const TimerState& state, std::optional<std::int64_t> lastSeen,
                           std::int64_t now, std::int64_t thresholdMs) {
    if (state.status != TimerStatus::Running || !lastSeen) {
        return 0;
    }
    const std::int64_t gap = now - *lastSeen;
    return gap > thresholdMs ? gap : 0;
}

} // namespace gw
