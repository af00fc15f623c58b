#include "desktop/elapsed_clock.h"

#include <ctime>

namespace gw {

namespace {

std::int64_t clockMs(clockid_t id) {
    timespec now{};
    clock_gettime(id, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

} // namespace

std::int64_t elapsedClockMs() {
#ifdef CLOCK_BOOTTIME
    return clockMs(CLOCK_BOOTTIME);
#else
    return clockMs(CLOCK_MONOTONIC);
#endif
}

std::int64_t suspendedMs() {
    return elapsedClockMs() - clockMs(CLOCK_MONOTONIC);
}

} // namespace gw
