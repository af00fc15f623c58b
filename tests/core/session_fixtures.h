#pragma once

// Shared by the session and day tests: a fixed time zone and small record makers.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/dates.h"
#include "core/records.h"
#include "time_zone.h"

namespace gw::testing {

// Central European time with its daylight-saving rule, written out so no zone files are needed.
// Windows knows only the United States' rule, which agrees with Europe's on the days used here.
inline void useFixedTimeZone() {
#ifdef _WIN32
    setTimeZone("CET-1CEST");
#else
    setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
#endif
}

inline constexpr const char* kDay = "2024-05-14";

inline std::int64_t at(const char* clock, const char* day = kDay) {
    return atClockTime(day, clock);
}

inline Habit floatingHabit(std::string id, std::int64_t minutes) {
    Habit habit;
    habit.id = id;
    habit.name = std::move(id);
    habit.defaultMinutes = minutes;
    return habit;
}

inline Habit fixedHabit(std::string id, std::string time, std::int64_t minutes) {
    Habit habit = floatingHabit(std::move(id), minutes);
    habit.type = "fixed";
    habit.fixedTime = std::move(time);
    return habit;
}

} // namespace gw::testing
