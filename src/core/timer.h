#pragma once

#include "core/dates.h"
#include "core/settings.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gw {

// Thrown with "plannedMinutes must be positive" / "minutes must be positive".
class TimerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TimerStatus { Idle, Running, Paused, Ended };
enum class TimerPhase { Idle, Focus, WrapUp, Bell, Paused, Ended };

// "idle", "running", "paused", "ended".
std::string_view timerStatusName(TimerStatus status);
std::optional<TimerStatus> timerStatusFromName(std::string_view name);
// "idle", "focus", "wrapUp", "bell", "paused", "ended".
std::string_view timerPhaseName(TimerPhase phase);

inline constexpr std::int64_t WRAP_UP_MIN_DURATION_MS = 10 * MINUTE_MS;

struct TimerState {
    std::optional<std::string> blockId;
    std::string kind = "work"; // "work", "habit" or "break"
    TimerStatus status = TimerStatus::Idle;
    std::optional<std::int64_t> startedAt;
    std::int64_t plannedMs = 0;
    std::int64_t extendedMs = 0;
    int extensions = 0;
    std::optional<std::int64_t> pausedAt;
    // Finished pauses plus away time the user chose not to count.
    std::int64_t pausedTotalMs = 0;
    std::optional<std::int64_t> endedAt;
    std::optional<std::string> endReason;
    // Stored as "short": a starter run or a "just N minutes" run, which has no wrap-up.
    // Absent (nullopt) counts as false and stays absent through a round trip.
    std::optional<bool> shortRun;

    bool operator==(const TimerState&) const = default;
};

struct TimerConfig {
    std::int64_t wrapUpMs = 0;
    std::int64_t capMs = 0;
    std::int64_t extendMs = 0;
    bool operator==(const TimerConfig&) const = default;
};

struct TimerView {
    TimerPhase phase = TimerPhase::Idle;
    std::int64_t elapsedMs = 0;
    std::int64_t durationMs = 0;
    std::int64_t remainingMs = 0;
    std::int64_t overtimeMs = 0;
    double progress = 0;
    std::int64_t nextExtensionMs = 0;
    bool canExtend = false;
    bool capReached = false;
    std::optional<std::int64_t> bellAt; // only while running
    bool operator==(const TimerView&) const = default;
};

TimerConfig timerConfigFrom(const Settings& settings);

// Operations. One that does not apply to the state's status returns the state unchanged, so
// callers compare with == to learn whether anything happened.
TimerState idleTimer();
TimerState startTimer(std::int64_t now, int plannedMinutes,
                      std::optional<std::string> blockId = std::nullopt, std::string kind = "work");
TimerState pauseTimer(const TimerState& state, std::int64_t now);
TimerState resumeTimer(const TimerState& state, std::int64_t now);
TimerState togglePauseTimer(const TimerState& state, std::int64_t now);
// The bell rings exactly `minutes` after now, without a wrap-up phase.
TimerState runTimerFor(const TimerState& state, std::int64_t now, int minutes);
TimerState extendTimer(const TimerState& state, const TimerConfig& config);
TimerState endTimer(const TimerState& state, std::int64_t now, std::string reason);
TimerState addPausedTime(const TimerState& state, std::int64_t ms);
// The wall clock was moved by `shiftMs` (negative: set back) while the timer ran or stood
// paused: its instants move with it, so that it goes on counting the time that really passed.
// Applies only to running or paused timers with a shift other than 0.
TimerState followClockShift(const TimerState& state, std::int64_t shiftMs);

// Computations.
bool isShortRun(const TimerState& state);
std::int64_t timerDurationMs(const TimerState& state);
std::int64_t timerElapsedMs(const TimerState& state, std::int64_t now);
std::int64_t extensionAvailableMs(const TimerState& state, const TimerConfig& config);
bool wrapUpApplies(const TimerState& state, const TimerConfig& config);
TimerView viewTimer(const TimerState& state, std::int64_t now, const TimerConfig& config);
std::int64_t elapsedMinutes(const TimerState& state, std::int64_t now);
// The away time worth asking about: the gap since lastSeen when the timer runs and the gap
// exceeds the threshold, else 0.
std::int64_t detectAwayGap(const TimerState& state, std::optional<std::int64_t> lastSeen,
                           std::int64_t now, std::int64_t thresholdMs);

} // namespace gw
