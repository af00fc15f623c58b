/*
 * Turns the system clock's current time into whole milliseconds, dropping any fraction.
 */
#include "storage/clock.h"

#include <chrono>

namespace gw {

std::int64_t wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace gw
