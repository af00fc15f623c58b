#include "core/dates.h"

#include "core/calendar_fields.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <random>

namespace gw {

namespace {

// Built-in division truncates towards zero, which would misplace values before 1970: -1 / 1000 is
// 0, while this gives -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// For a positive b the result lies in 0 to b - 1, so -1 modulo 7 is 6.
std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Does no checking of its own: the caller must already have matched the text against a pattern
// with digits in this range.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// 'D' stands for one digit and any other character for itself. The lengths must agree, so trailing
// text fails.
bool matchesPattern(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok = pattern[i] == 'D' ? isDigit(text[i]) : text[i] == pattern[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date; month 1-12.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March, which puts the leap day at the very end and keeps the month
    // lengths before it regular.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01, which
    // therefore comes out as 0.
    return era * 146097 + doe - 719468;
}

struct CivilDate {
    std::int64_t y;
    int m;
    int d;
};

// Inverse of daysFromCivil, using the same years that begin in March.
CivilDate civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // era, 0 to 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a March-based year, so they belong to the next civil year.
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Day number of year y, month m (1-based, may lie outside 1-12) and day d (may lie outside the
// month): out-of-range parts carry over the way calendar arithmetic expects.
std::int64_t dayNumber(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Counting months from zero lets them carry: month 13 of 2024 is 24300, which splits into
    // January 2025.
    const std::int64_t months = y * 12 + (m - 1);
    return daysFromCivil(floorDiv(months, 12), floorMod(months, 12) + 1, 1) + (d - 1);
}

// The local fields read as if they were UTC: the wall clock's seconds since the epoch.
std::int64_t wallSeconds(const std::tm& local) {
    return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::tm localFields(std::time_t seconds) {
    std::tm fields{};
    if (localCalendarFields(seconds, fields)) {
        return fields;
    }
    // The Windows C library has no local time before 1970: the offset of the epoch's day holds.
    const std::time_t firstDay = 86400;
    if (seconds < 0 && localCalendarFields(firstDay, fields)) {
        return utcFields(seconds + wallSeconds(fields) - firstDay);
    }
    throw std::runtime_error("Instant out of range");
}

// Read from the local fields themselves: not every C library carries tm_gmtoff.
long utcOffsetAt(std::time_t seconds) {
    return static_cast<long>(wallSeconds(localFields(seconds)) -
                             static_cast<std::int64_t>(seconds));
}

// The instant at which local clocks show the given wall time. A skipped wall time is read with
// the offset in force before the change (so it lands after the gap); a repeated one takes its
// first occurrence.
std::int64_t localInstant(std::int64_t day, int hours, int minutes) {
    // The wall time counted as if it were UTC; subtracting an offset turns it into a real instant.
    const std::time_t wall = static_cast<std::time_t>(day * 86400 + hours * 3600 + minutes * 60);
    // A day to either side brackets a nearby clock change, so the two offsets differ only around
    // one.
    const long before = utcOffsetAt(wall - 86400);
    const long after = utcOffsetAt(wall + 86400);
    const std::time_t first = wall - before;
    const std::time_t second = wall - after;
    // A candidate fits when the offset in force at that instant is the one it was computed with.
    const bool firstFits = utcOffsetAt(first) == before;
    const bool secondFits = utcOffsetAt(second) == after;
    // Stands when neither fits, as in a gap. If clocks jump from 02:00 at +1 to 03:00 at +2, then
    // 02:30 minus one hour is 01:30 UTC, shown as 03:30.
    std::time_t seconds = first;
    if (firstFits && secondFits) {
        seconds = std::min(first, second);
    } else if (secondFits) {
        seconds = second;
    }
    return static_cast<std::int64_t>(seconds) * SECOND_MS;
}

// Days past the month's end carry over, so "2023-02-30" gives the number of 2023-03-02.
std::int64_t keyDayNumber(std::string_view key) {
    const DateParts parts = parseDateKey(key);
    return dayNumber(parts.y, parts.m, parts.d);
}

std::string formatDate(std::int64_t y, int m, int d) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04lld-%02d-%02d", static_cast<long long>(y), m,
                  d);
    return buffer.data();
}

std::string formatMonth(std::int64_t y, int m) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04lld-%02d", static_cast<long long>(y), m);
    return buffer.data();
}

// Year and month of a month key, or of a date key.
DateParts parseMonthKey(std::string_view text) {
    if (matchesPattern(text, "DDDD-DD") || matchesPattern(text, "DDDD-DD-DD")) {
        // The day of a full date key is ignored and becomes 1.
        return {digitsAt(text, 0, 4), digitsAt(text, 5, 2), 1};
    }
    throw InvalidDateKey(text);
}

std::string dateKeyOfDay(std::int64_t day) {
    const CivilDate date = civilFromDays(day);
    return formatDate(date.y, date.m, date.d);
}

} // namespace

InvalidDateKey::InvalidDateKey(std::string_view text)
    : std::runtime_error("Invalid date key: " + std::string(text)) {}

InvalidClockTime::InvalidClockTime(std::string_view text)
    : std::runtime_error("Invalid clock time: " + std::string(text)) {}

std::string dateKey(std::int64_t instant) {
    // Flooring puts an instant 1 ms before 1970 into second -1, not second 0.
    const std::tm fields = localFields(static_cast<std::time_t>(floorDiv(instant, SECOND_MS)));
    return formatDate(static_cast<std::int64_t>(fields.tm_year) + 1900, fields.tm_mon + 1,
                      fields.tm_mday);
}

std::tm utcFields(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, 86400);
    const auto inDay = static_cast<int>(seconds - days * 86400);
    const CivilDate date = civilFromDays(days);
    std::tm fields{};
    fields.tm_year = static_cast<int>(date.y - 1900);
    fields.tm_mon = date.m - 1;
    fields.tm_mday = date.d;
    fields.tm_hour = inDay / 3600;
    fields.tm_min = inDay / 60 % 60;
    fields.tm_sec = inDay % 60;
    fields.tm_wday = static_cast<int>(floorMod(days + 4, 7)); // 1970-01-01 was a Thursday
    return fields;
}

std::string monthKey(std::string_view key) {
    // Cuts the text without checking it, so the caller must pass a well-formed key.
    return std::string(key.substr(0, 7));
}

DateParts parseDateKey(std::string_view text) {
    // Checks the shape only, not whether the month or day exists.
    if (!matchesPattern(text, "DDDD-DD-DD")) {
        throw InvalidDateKey(text);
    }
    return {digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)};
}

bool isDateKey(std::string_view text) {
    if (!matchesPattern(text, "DDDD-DD-DD")) {
        return false;
    }
    const DateParts parts = parseDateKey(text);
    return parts.m >= 1 && parts.m <= 12 && parts.d >= 1 &&
           parts.d <= daysInMonth(text.substr(0, 7));
}

ClockParts parseClockTime(std::string_view text) {
    const bool twoDigitHours = matchesPattern(text, "DD:DD");
    if (!twoDigitHours && !matchesPattern(text, "D:DD")) {
        throw InvalidClockTime(text);
    }
    const std::size_t colon = twoDigitHours ? 2 : 1;
    const ClockParts parts{digitsAt(text, 0, colon), digitsAt(text, colon + 1, 2)};
    // The pattern lets "24:00" and "12:60" through, so the ranges are tested here. "9:05" with a
    // single hour digit is accepted.
    if (parts.h > 23 || parts.m > 59) {
        throw InvalidClockTime(text);
    }
    return parts;
}

bool isClockTime(std::string_view text) {
    // Runs the parser itself, so this test and parseClockTime cannot disagree.
    try {
        parseClockTime(text);
        return true;
    } catch (const InvalidClockTime&) {
        return false;
    }
}

std::int64_t atClockTime(std::string_view key, std::string_view clockTime) {
    const std::int64_t day = keyDayNumber(key);
    const ClockParts time = parseClockTime(clockTime);
    return localInstant(day, time.h, time.m);
}

// Where a clock change skips midnight, this is the first instant after the gap.
std::int64_t startOfDay(std::string_view key) {
    return localInstant(keyDayNumber(key), 0, 0);
}

std::string addDays(std::string_view key, int days) {
    // Noon is never skipped or repeated by a daylight-saving change, so the day cannot slip.
    return dateKey(localInstant(keyDayNumber(key) + days, 12, 0));
}

// Counts calendar days, so a 23-hour or 25-hour day is still one. Negative when b is earlier than
// a.
int daysBetween(std::string_view a, std::string_view b) {
    return static_cast<int>(keyDayNumber(b) - keyDayNumber(a));
}

int weekdayOf(std::string_view key) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(floorMod(keyDayNumber(key) + 4, 7));
}

int daysInMonth(std::string_view key) {
    const DateParts month = parseMonthKey(key);
    // In December, month + 1 is 13, which dayNumber carries into the next January.
    return static_cast<int>(dayNumber(month.y, month.m + 1, 1) - dayNumber(month.y, month.m, 1));
}

std::string clockTimeOf(std::int64_t instant) {
    const std::tm fields = localFields(static_cast<std::time_t>(floorDiv(instant, SECOND_MS)));
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d:%02d", fields.tm_hour, fields.tm_min);
    return buffer.data();
}

// A whole minute stays as it is, while 60001 ms becomes 120000.
std::int64_t ceilToMinute(std::int64_t instant) {
    const std::int64_t minutes = floorDiv(instant, MINUTE_MS);
    const bool whole = minutes * MINUTE_MS == instant;
    return (whole ? minutes : minutes + 1) * MINUTE_MS;
}

std::string formatTimer(std::int64_t durationMs) {
    // Halves round up, so 59.5 s already reads as a full minute.
    const std::int64_t wholeSeconds = floorDiv(durationMs, SECOND_MS);
    const bool roundUp = durationMs - wholeSeconds * SECOND_MS >= SECOND_MS / 2;
    // Negative durations show as 0:00.
    const std::int64_t s = std::max<std::int64_t>(0, wholeSeconds + (roundUp ? 1 : 0));
    const std::int64_t h = s / 3600;
    const std::int64_t m = (s % 3600) / 60;
    std::array<char, 48> buffer{};
    // 3725 seconds read "1:02:05"; under an hour the hour part is dropped.
    if (h > 0) {
        std::snprintf(buffer.data(), buffer.size(), "%lld:%02lld:%02lld", static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s % 60));
    } else {
        std::snprintf(buffer.data(), buffer.size(), "%lld:%02lld", static_cast<long long>(m),
                      static_cast<long long>(s % 60));
    }
    return buffer.data();
}

std::string formatShortDuration(std::int64_t durationMs) {
    if (durationMs > 0 && durationMs < MINUTE_MS) {
        return "<1m";
    }
    // Part minutes round up, so 60001 ms reads "2m". Zero and negative durations end as "0m".
    const std::int64_t wholeMinutes = floorDiv(durationMs, MINUTE_MS);
    const bool partial = wholeMinutes * MINUTE_MS != durationMs;
    const std::int64_t t = std::max<std::int64_t>(0, wholeMinutes + (partial ? 1 : 0));
    if (t < 60) {
        return std::to_string(t) + "m";
    }
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%lldh %02lldm", static_cast<long long>(t / 60),
                  static_cast<long long>(t % 60));
    return buffer.data();
}

std::string shiftMonth(std::string_view key, int months) {
    const DateParts month = parseMonthKey(key);
    // Months counted from year 0, so a shift crosses years: 2024-01 is 24288, and one month back
    // is 24287, or 2023-12.
    const std::int64_t index = static_cast<std::int64_t>(month.y) * 12 + (month.m - 1) + months;
    return formatMonth(floorDiv(index, 12), static_cast<int>(floorMod(index, 12)) + 1);
}

MonthGrid monthGrid(std::string_view key, int firstWeekday) {
    const DateParts month = parseMonthKey(key);
    const std::int64_t first = dayNumber(month.y, month.m, 1);
    const std::int64_t count = dayNumber(month.y, month.m + 1, 1) - first;
    // Blank cells before the 1st, with Sunday as 0. A month starting on Sunday in weeks starting
    // on Monday (1) gives -1 modulo 7, so 6 blanks.
    const std::int64_t lead = floorMod(floorMod(first + 4, 7) - firstWeekday, 7);

    std::vector<MonthGridCell> cells(static_cast<std::size_t>(lead));
    for (std::int64_t day = 0; day < count; ++day) {
        cells.emplace_back(dateKeyOfDay(first + day));
    }
    // Fills the last week, because the slicing below takes seven cells at a time.
    while (cells.size() % 7 != 0) {
        cells.emplace_back();
    }

    MonthGrid rows;
    for (std::size_t i = 0; i < cells.size(); i += 7) {
        rows.emplace_back(cells.begin() + static_cast<std::ptrdiff_t>(i),
                          cells.begin() + static_cast<std::ptrdiff_t>(i + 7));
    }
    return rows;
}

std::string newId() {
    // One source per thread, so concurrent calls do not share it.
    thread_local std::random_device source;
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
        }
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += hex[bytes[i] >> 4];
        id += hex[bytes[i] & 0x0F];
    }
    return id;
}

} // namespace gw
