#include "core/dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "failure_text.h"
#include "time_zone.h"

namespace gw {
namespace {

// Runs a test body under a real zone and puts the old one back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        testing::setTimeZone(zone);
    }
    ~ScopedTimeZone() {
        if (previous_) {
            testing::setTimeZone(previous_->c_str());
        } else {
            testing::clearTimeZone();
        }
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty means that TZ was not set at all.
    std::optional<std::string> previous_;
};

// 2024-01-01T00:00:00Z and friends, so expectations read as UTC wall times.
std::int64_t utc(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    std::tm fields{};
    fields.tm_year = y - 1900;
    fields.tm_mon = m - 1;
    fields.tm_mday = d;
    fields.tm_hour = h;
    fields.tm_min = min;
    fields.tm_sec = s;
    return static_cast<std::int64_t>(testing::utcSeconds(fields)) * SECOND_MS;
}

using testing::failureOf;

TEST(ParseDateKey, AcceptsOnlyTheExactForm) {
    EXPECT_EQ(parseDateKey("2024-03-05"), (DateParts{2024, 3, 5}));
    // Ranges are not checked: rolling over is the job of the functions that build dates.
    EXPECT_EQ(parseDateKey("2024-13-99"), (DateParts{2024, 13, 99}));

    // Among the rejected forms, "+024-01-05" has the right length and would pass a parser that
    // hands its pieces to a number conversion accepting signs.
    for (const std::string text :
         {"2024-1-05", "", "2024-01-05 ", " 2024-01-05", "2024/01/05", "24-01-05", "2024-01-5",
          "abcd-ef-gh", "2024-01-051", "+024-01-05"}) {
        EXPECT_EQ(failureOf([&] { parseDateKey(text); }), "Invalid date key: " + text) << text;
    }
}

TEST(IsDateKey, OnlyDaysThatExist) {
    for (const char* text : {"2024-03-04", "2024-02-29", "2023-12-31", "2024-01-01"})
        EXPECT_TRUE(isDateKey(text)) << text;
    for (const char* text : {"", "garbage", "2026-13-45", "2024-00-10", "2024-03-00", "2023-02-29",
                             "2024-04-31", "2024-3-04", "2024-03-04 "})
        EXPECT_FALSE(isDateKey(text)) << text;
}

TEST(ParseClockTime, AcceptsOneOrTwoHourDigitsWithinTheDay) {
    EXPECT_EQ(parseClockTime("7:05"), (ClockParts{7, 5}));
    EXPECT_EQ(parseClockTime("07:05"), (ClockParts{7, 5}));
    EXPECT_EQ(parseClockTime("0:00"), (ClockParts{0, 0}));
    EXPECT_EQ(parseClockTime("23:59"), (ClockParts{23, 59}));

    // Unlike date keys, clock times are checked for range, so "24:00" and "7:60" fail although
    // their shape is right. Minutes need exactly two digits.
    for (const std::string text : {"24:00", "07:5", "7:60", "", "007:00", "7:05 ", "-1:00", "a:bc",
                                   "07-05", "7:5a", "99:99"}) {
        EXPECT_EQ(failureOf([&] { parseClockTime(text); }), "Invalid clock time: " + text) << text;
    }
}

TEST(DateKeyAndClockTime, FollowTheLocalZone) {
    struct Case {
        const char* zone;
        std::int64_t instant;
        const char* key;
        const char* clock;
    };
    const std::vector<Case> cases{
        {"UTC", 0, "1970-01-01", "00:00"},
        {"UTC", -1, "1969-12-31", "23:59"},
        {"Europe/Berlin", utc(2024, 6, 30, 22, 30), "2024-07-01", "00:30"},
        {"Europe/Berlin", utc(2024, 3, 31, 0, 59, 59), "2024-03-31", "01:59"},
        {"Europe/Berlin", utc(2024, 3, 31, 1, 0), "2024-03-31", "03:00"},
        {"America/New_York", utc(2024, 7, 1, 3, 30), "2024-06-30", "23:30"},
        {"America/New_York", utc(2024, 11, 3, 5, 30), "2024-11-03", "01:30"},
        {"America/New_York", utc(2024, 11, 3, 6, 30), "2024-11-03", "01:30"},
    };
    for (const Case& c : cases) {
        if (!testing::zoneRulesHeld(c.zone)) {
            continue;
        }
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(dateKey(c.instant), c.key) << c.zone << " " << c.instant;
        EXPECT_EQ(clockTimeOf(c.instant), c.clock) << c.zone << " " << c.instant;
    }
}

TEST(MonthKey, IsTheFirstSevenCharacters) {
    EXPECT_EQ(monthKey("2024-09-15"), "2024-09");
}

TEST(AtClockTime, BuildsLocalInstantsAcrossDaylightSaving) {
    struct Case {
        const char* zone;
        const char* key;
        const char* clock;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        {"Europe/Berlin", "2024-01-15", "09:00", utc(2024, 1, 15, 8, 0)},
        {"Europe/Berlin", "2024-07-15", "9:00", utc(2024, 7, 15, 7, 0)},
        // 02:30 does not exist on the spring-forward day: it lands after the gap, at 03:30.
        {"Europe/Berlin", "2024-03-31", "02:30", utc(2024, 3, 31, 1, 30)},
        // 02:30 happens twice on the fall-back day: the first one counts.
        {"Europe/Berlin", "2024-10-27", "02:30", utc(2024, 10, 27, 0, 30)},
        {"Europe/Berlin", "2024-10-27", "03:00", utc(2024, 10, 27, 2, 0)},
        {"America/New_York", "2024-03-10", "02:30", utc(2024, 3, 10, 7, 30)},
        {"America/New_York", "2024-11-03", "01:30", utc(2024, 11, 3, 5, 30)},
        // Day 30 of February rolls into March.
        {"UTC", "2024-02-30", "09:00", utc(2024, 3, 1, 9, 0)},
    };
    for (const Case& c : cases) {
        if (!testing::zoneRulesHeld(c.zone)) {
            continue;
        }
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(atClockTime(c.key, c.clock), c.expected)
            << c.zone << " " << c.key << " " << c.clock;
    }
}

TEST(AtClockTime, PassesParseFailuresOn) {
    EXPECT_EQ(failureOf([] { atClockTime("2024-1-01", "09:00"); }), "Invalid date key: 2024-1-01");
    EXPECT_EQ(failureOf([] { atClockTime("2024-01-01", "24:00"); }), "Invalid clock time: 24:00");
    EXPECT_EQ(failureOf([] { startOfDay("yesterday"); }), "Invalid date key: yesterday");
}

TEST(StartOfDay, IsLocalMidnight) {
    struct Case {
        const char* zone;
        const char* key;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        {"UTC", "2024-02-29", utc(2024, 2, 29)},
        {"Europe/Berlin", "2024-03-31", utc(2024, 3, 30, 23, 0)},
        {"Europe/Berlin", "2024-04-01", utc(2024, 3, 31, 22, 0)},
        {"America/New_York", "2024-11-03", utc(2024, 11, 3, 4, 0)},
        {"America/New_York", "2024-11-04", utc(2024, 11, 4, 5, 0)},
    };
    for (const Case& c : cases) {
        if (!testing::zoneRulesHeld(c.zone)) {
            continue;
        }
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(startOfDay(c.key), c.expected) << c.zone << " " << c.key;
        EXPECT_EQ(dateKey(startOfDay(c.key)), c.key) << c.zone;
    }
}

TEST(AddDays, MovesByCalendarDays) {
    struct Case {
        const char* key;
        int days;
        const char* expected;
    };
    // Adding 0 days still normalises: "2024-02-30" becomes "2024-03-01". Going back 366 days from
    // 2024-01-01 crosses the 365 days of 2023 and one more.
    const std::vector<Case> cases{
        {"2024-03-01", -1, "2024-02-29"},   {"2023-03-01", -1, "2023-02-28"},
        {"2023-12-31", 1, "2024-01-01"},    {"2024-01-31", 30, "2024-03-01"},
        {"2024-03-30", 1, "2024-03-31"},    {"2024-03-31", 1, "2024-04-01"},
        {"2024-10-27", -1, "2024-10-26"},   {"2024-03-10", 0, "2024-03-10"},
        {"2024-11-03", 1, "2024-11-04"},    {"2024-02-30", 0, "2024-03-01"},
        {"2024-01-01", -366, "2022-12-31"},
    };
    for (const char* name : {"Europe/Berlin", "America/New_York"}) {
        ScopedTimeZone zone(name);
        for (const Case& c : cases) {
            EXPECT_EQ(addDays(c.key, c.days), c.expected) << name << " " << c.key << " " << c.days;
        }
    }
}

// Walking a whole leap year one day at a time must visit every day once, whatever the zone's
// daylight-saving changes do to the length of a day.
TEST(AddDays, WalksEveryDayOfTheYearExactlyOnce) {
    // Sydney changes its clocks in the opposite seasons from the other two zones.
    for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Sydney"}) {
        ScopedTimeZone zone(name);
        std::set<std::string> seen;
        std::string key = "2024-01-01";
        for (int i = 0; i < 366; ++i) {
            const std::string next = addDays(key, 1);
            // Comparing the strings is enough, because zero-padded keys sort by date. This also
            // catches a step that stays on the same day.
            EXPECT_GT(next, key) << name;
            EXPECT_EQ(daysBetween(key, next), 1) << name << " " << key;
            EXPECT_EQ(addDays(next, -1), key) << name;
            seen.insert(key);
            key = next;
        }
        EXPECT_EQ(key, "2025-01-01") << name;
        // Together with the end key this shows that no day was skipped or repeated in the 366
        // steps.
        EXPECT_EQ(seen.size(), 366u) << name;
    }
}

TEST(DaysBetween, CountsWholeDaysWithSign) {
    ScopedTimeZone zone("Europe/Berlin");
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // In Berlin 2024-03-30 to 2024-04-01 lasts 47 hours and 2024-10-26 to 2024-10-28 lasts 49;
    // both have to count as 2 days. The sign is negative when the second key is earlier.
    const std::vector<Case> cases{
        {"2024-01-01", "2024-03-01", 60},  {"2024-03-01", "2024-01-01", -60},
        {"2023-01-01", "2023-03-01", 59},  {"2024-03-30", "2024-04-01", 2},
        {"2024-10-26", "2024-10-28", 2},   {"2024-05-05", "2024-05-05", 0},
        {"2023-12-31", "2025-01-01", 367},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysBetween(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    }
}

TEST(WeekdayOf, CountsFromSunday) {
    ScopedTimeZone zone("America/New_York");
    struct Case {
        const char* key;
        int expected;
    };
    // 0 is Sunday and 6 is Saturday. 2024-03-10 is the day on which New York moves its clocks
    // forward.
    const std::vector<Case> cases{
        {"2024-09-01", 0}, {"2024-02-29", 4}, {"2000-01-01", 6},
        {"1970-01-01", 4}, {"2024-03-10", 0}, {"2024-09-07", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekdayOf(c.key), c.expected) << c.key;
    }
}

TEST(DaysInMonth, KnowsLeapYears) {
    struct Case {
        const char* key;
        int expected;
    };
    // 1900 is divisible by 100 but not by 400 and so has no leap day, whereas 2000 has one.
    const std::vector<Case> cases{
        {"2023-02", 28}, {"2024-02", 29}, {"1900-02", 28},    {"2000-02", 29}, {"2024-04", 30},
        {"2024-12", 31}, {"2024-01", 31}, {"2024-02-15", 29}, // a date key: only year and month
                                                              // count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysInMonth(c.key), c.expected) << c.key;
    }
    EXPECT_EQ(failureOf([] { daysInMonth("2024-2"); }), "Invalid date key: 2024-2");
}

TEST(CeilToMinute, RoundsUpToWholeMinutes) {
    struct Case {
        std::int64_t instant;
        std::int64_t expected;
    };
    // Rounds towards later times for negative instants as well: -60'001 becomes -60'000, not
    // -120'000.
    const std::vector<Case> cases{
        {0, 0}, {1, 60'000}, {60'000, 60'000}, {60'001, 120'000}, {-1, 0}, {-60'001, -60'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ceilToMinute(c.instant), c.expected) << c.instant;
    }
}

TEST(FormatTimer, ShowsMinutesAndSecondsOrHours) {
    struct Case {
        std::int64_t ms;
        const char* expected;
    };
    // Rounds to the nearest second before splitting into units, so 59'500 ms gives "1:00" and
    // never "0:60". Hours appear from 3'600 rounded seconds on; 3'909 seconds are 1 hour, 5
    // minutes and 9 seconds. Negative times show as zero.
    const std::vector<Case> cases{
        {0, "0:00"},
        {499, "0:00"},
        {500, "0:01"},
        {59'500, "1:00"},
        {-5000, "0:00"},
        {750'000, "12:30"},
        {3'599'000, "59:59"},
        {3'599'500, "1:00:00"},
        {3'600'000, "1:00:00"},
        {3'909'000, "1:05:09"},
        {36'000'000, "10:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatTimer(c.ms), c.expected) << c.ms;
    }
}

TEST(FormatShortDuration, RoundsUpToMinutes) {
    struct Case {
        std::int64_t ms;
        const char* expected;
    };
    // Anything above zero but under a minute is "<1m", while zero and below are "0m". From one
    // minute on, a started minute counts as whole, so 90 seconds give "2m".
    const std::vector<Case> cases{
        {1, "<1m"},
        {59'999, "<1m"},
        {0, "0m"},
        {-5000, "0m"},
        {60'000, "1m"},
        {90'000, "2m"},
        {25 * MINUTE_MS, "25m"},
        {60 * MINUTE_MS, "1h 00m"},
        {61 * MINUTE_MS, "1h 01m"},
        {600 * MINUTE_MS, "10h 00m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatShortDuration(c.ms), c.expected) << c.ms;
    }
}

TEST(ShiftMonth, CarriesIntoTheYear) {
    struct Case {
        const char* key;
        int months;
        const char* expected;
    };
    // Month -17 from May 2024: 2024 * 12 + 4 - 17 = 24275, which is 2022 * 12 + 11, December 2022.
    // Negative shifts need this borrowing from the year.
    const std::vector<Case> cases{
        {"2024-12", 1, "2025-01"},  {"2024-01", -1, "2023-12"},  {"2024-05", 0, "2024-05"},
        {"2024-05", 24, "2026-05"}, {"2024-05", -17, "2022-12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shiftMonth(c.key, c.months), c.expected) << c.key << " " << c.months;
    }
    EXPECT_EQ(failureOf([] { shiftMonth("Sept", 1); }), "Invalid date key: Sept");
}

TEST(MonthGrid, PadsToWholeWeeks) {
    ScopedTimeZone zone("Europe/Berlin");

    // Weeks start on Monday by default. 1 September 2024 is a Sunday, so six blanks lead; 6 + 30 =
    // 36 cells need six rows and leave six blanks at the end.
    const MonthGrid september = monthGrid("2024-09");
    ASSERT_EQ(september.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(september[0][i].has_value());
        EXPECT_FALSE(september[5][6 - i].has_value());
    }
    EXPECT_EQ(september[0][6], "2024-09-01");
    EXPECT_EQ(september[1][0], "2024-09-02");
    EXPECT_EQ(september[5][0], "2024-09-30");

    // With 0 for Sunday as the first weekday there are no leading blanks, and 30 days fit into
    // five rows.
    const MonthGrid sundayFirst = monthGrid("2024-09", 0);
    ASSERT_EQ(sundayFirst.size(), 5u);
    EXPECT_EQ(sundayFirst[0][0], "2024-09-01");
    EXPECT_EQ(sundayFirst[4][1], "2024-09-30");
    EXPECT_FALSE(sundayFirst[4][2].has_value());

    // February 2021 starts on a Monday and has exactly four weeks.
    const MonthGrid february = monthGrid("2021-02");
    ASSERT_EQ(february.size(), 4u);
    EXPECT_EQ(february[0][0], "2021-02-01");
    EXPECT_EQ(february[3][6], "2021-02-28");

    for (const MonthGrid& grid : {september, sundayFirst, february}) {
        for (const auto& row : grid) {
            EXPECT_EQ(row.size(), 7u);
        }
    }
}

TEST(NewId, GivesDistinctVersionFourUuids) {
    // The fixed 4 is the version digit, and the group after it has to begin with 8, 9, a or b, the
    // variant that RFC 4122 prescribes.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = newId();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
}

} // namespace
} // namespace gw
