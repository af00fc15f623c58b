#include "desktop/elapsed_clock.h"

#include <windows.h>

namespace gw {

namespace {

constexpr std::int64_t kTicksPerMs = 10'000; // the interrupt time counts 100 ns ticks

} // namespace

// The tick count moves on through sleep and hibernation; QueryUnbiasedInterruptTime does not.
std::int64_t elapsedClockMs() {
    return static_cast<std::int64_t>(GetTickCount64());
}

// The unbiased interrupt time is the same count without the time asleep.
std::int64_t suspendedMs() {
    ULONGLONG awake = 0;
    QueryUnbiasedInterruptTime(&awake);
    return elapsedClockMs() - static_cast<std::int64_t>(awake) / kTicksPerMs;
}

} // namespace gw
