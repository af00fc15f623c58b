// Date keys and clock times as they come from the database, settings and the user. The first
// byte picks which of the two the rest is read as.

#include "core/dates.h"
#include "fuzz_support.h"

#include <string>

namespace {

using gw::fuzz::check;

// InvalidDateKey is the one accepted failure; another exception escapes and ends the run.
void dateKeyRule(std::string_view input) {
    try {
        const gw::DateParts parts = gw::parseDateKey(input);
        // This is the range of two digits, not of the calendar: month 0 or day 99 would pass, and
        // the calculations below must still agree with each other.
        check(parts.m >= 0 && parts.m <= 99 && parts.d >= 0 && parts.d <= 99);
        const std::string next = gw::addDays(input, 1);
        check(gw::daysBetween(input, next) == 1);
        check(gw::daysBetween(next, input) == -1);
        // Weekdays wrap at seven, so 6 is followed by 0.
        check(gw::weekdayOf(next) == (gw::weekdayOf(input) + 1) % 7);
        check(gw::dateKey(gw::startOfDay(next)) == next);
        const int days = gw::daysInMonth(input);
        check(days >= 28 && days <= 31);
        for (const auto& row : gw::monthGrid(input)) {
            check(row.size() == 7);
        }
        gw::shiftMonth(input, -13);
    } catch (const gw::InvalidDateKey&) {
    }
}

void clockTimeRule(std::string_view input) {
    // Asked before parsing so that both answers can be compared: true must go with a parsed time,
    // false with the exception.
    const bool readable = gw::isClockTime(input);
    try {
        const gw::ClockParts parts = gw::parseClockTime(input);
        check(readable);
        check(parts.h >= 0 && parts.h <= 23 && parts.m >= 0 && parts.m <= 59);
        // On this date Berlin clocks jump from 02:00 to 03:00. A time such as 02:30 does not exist
        // then, yet must still fall on the same day.
        const std::int64_t at = gw::atClockTime("2024-03-31", input);
        check(gw::dateKey(at) == "2024-03-31");
    } catch (const gw::InvalidClockTime&) {
        check(!readable);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gw::fuzz::useZoneWithDaylightSaving();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no rule to pick.
    if (size == 0) {
        return 0;
    }
    const std::string_view input = gw::fuzz::textOf(data + 1, size - 1);
    (data[0] % 2 == 0 ? dateKeyRule : clockTimeRule)(input);
    return 0;
}
