// Telling a moved wall clock from time that passed, and what a moved clock does to a timer.

#include <gtest/gtest.h>

#include "core/clock_change.h"
#include "core/timer.h"

namespace gw {
namespace {

constexpr std::int64_t HOUR_MS = 60 * MINUTE_MS;

TEST(WallClockShift, IsTheWallClocksMoveBeyondRealTime) {
    const ClockReading before{1'000'000, 50'000};
    const std::pair<ClockReading, std::optional<std::int64_t>> cases[] = {
        {{1'001'000, 51'000}, std::nullopt},           // an ordinary second
        {{1'301'000, 351'000}, std::nullopt},          // five minutes asleep
        {{1'000'999 + 999, 51'000}, std::nullopt},     // 999 ms ahead: within the tolerance
        {{1'002'000, 51'000}, 1000},                   // a second ahead
        {{1'001'000 - 3'600'000, 51'000}, -3'600'000}, // set back an hour
        {{1'000'000, 51'000}, -1000},                  // the wall clock stood still a second
    };
    for (const auto& [after, expected] : cases) {
        EXPECT_EQ(wallClockShift(before, after), expected)
            << after.wallMs << " " << after.elapsedMs;
    }
}

TEST(FollowClockShift, MovesOnlyARunningOrPausedTimer) {
    const TimerState running = startTimer(1'000'000, 25, "b");
    const TimerState paused = pauseTimer(running, 1'300'000);
    const TimerState ended = endTimer(running, 1'300'000, "completed");

    const TimerState back = followClockShift(running, -HOUR_MS);
    EXPECT_EQ(timerElapsedMs(back, 1'300'000 - HOUR_MS), 300'000);
    const TimerState pausedBack = followClockShift(paused, -HOUR_MS);
    EXPECT_EQ(pausedBack.pausedAt, 1'300'000 - HOUR_MS);
    EXPECT_EQ(timerElapsedMs(pausedBack, 0), 300'000);
    EXPECT_EQ(resumeTimer(pausedBack, 1'360'000 - HOUR_MS).pausedTotalMs, 60'000);

    EXPECT_EQ(followClockShift(ended, HOUR_MS), ended);
    EXPECT_EQ(followClockShift(idleTimer(), HOUR_MS), idleTimer());
    EXPECT_EQ(followClockShift(running, 0), running);
}

} // namespace
} // namespace gw
