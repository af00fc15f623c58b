#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

inline constexpr std::int64_t SECOND_MS = 1000;
inline constexpr std::int64_t MINUTE_MS = 60'000;
inline constexpr std::int64_t DAY_MS = 86'400'000;

// Thrown with "Invalid date key: <text>" for a text that is not YYYY-MM-DD (or, where a month
// key is taken, not YYYY-MM).
class InvalidDateKey : public std::runtime_error {
public:
    explicit InvalidDateKey(std::string_view text);
};

// Thrown with "Invalid clock time: <text>".
class InvalidClockTime : public std::runtime_error {
public:
    explicit InvalidClockTime(std::string_view text);
};

struct DateParts {
    int y = 0;
    int m = 0;
    int d = 0;
    bool operator==(const DateParts&) const = default;
};

struct ClockParts {
    int h = 0;
    int m = 0;
    bool operator==(const ClockParts&) const = default;
};

// One cell of a month grid: a date key, or empty before the 1st and after the last day.
using MonthGridCell = std::optional<std::string>;
using MonthGrid = std::vector<std::vector<MonthGridCell>>;

// Local calendar day (YYYY-MM-DD) containing the instant.
std::string dateKey(std::int64_t instant);
// Calendar fields of a moment in UTC, given in seconds; also before 1970, which the Windows C
// library refuses.
std::tm utcFields(std::int64_t seconds);
std::string monthKey(std::string_view dateKey);

DateParts parseDateKey(std::string_view text);
// Whether the text is YYYY-MM-DD naming a day that exists ("2026-13-45" has the form but does not).
bool isDateKey(std::string_view text);
// Accepts "7:05" as well as "07:05"; hours 0-23, minutes 0-59.
ClockParts parseClockTime(std::string_view text);
// Whether parseClockTime reads the text.
bool isClockTime(std::string_view text);

// Local instant of the clock time on that day (seconds and milliseconds zero). A time skipped by
// a daylight-saving change moves forward by the skipped amount; a repeated time takes the first.
std::int64_t atClockTime(std::string_view dateKey, std::string_view clockTime);
std::int64_t startOfDay(std::string_view dateKey);

std::string addDays(std::string_view dateKey, int days);
// Whole days from a to b, negative when b is earlier.
int daysBetween(std::string_view a, std::string_view b);
// 0 = Sunday .. 6 = Saturday.
int weekdayOf(std::string_view dateKey);
// Takes a month key or a date key; only year and month count.
int daysInMonth(std::string_view monthKey);

// HH:MM of the local time, both two digits.
std::string clockTimeOf(std::int64_t instant);
std::int64_t ceilToMinute(std::int64_t instant);

// "0:00", "12:30", "1:05:09"; negative durations show as 0:00.
std::string formatTimer(std::int64_t durationMs);
// "<1m", "25m", "1h 05m".
std::string formatShortDuration(std::int64_t durationMs);

std::string shiftMonth(std::string_view monthKey, int months);
// Rows of seven cells; firstWeekday 1 = weeks start on Monday, 0 = Sunday.
MonthGrid monthGrid(std::string_view monthKey, int firstWeekday = 1);

// Random version-4 UUID in its 36-character form.
std::string newId();

} // namespace gw
