/*
 * Checks how habit logs turn into a status for a day and a count for a month, and how the built-in
 * library becomes habits and suggestions. The log tests share one habit id through the builders,
 * so a log belongs to the habit unless a test says otherwise. Dates are plain text and each call
 * gets its day as an argument, which keeps the results independent of today. The library tests go
 * through the English texts, so they also depend on the wording there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/habits.h"

namespace gw {
namespace {

// The id must equal logOf()'s default habitId, or the logs would be taken for another habit's.
// Noon keeps the creation time well away from either edge of its date.
Habit habitCreatedOn(const std::string& date, std::string name = "Walk") {
    Habit habit;
    habit.id = "h1";
    habit.name = std::move(name);
    habit.createdAt = atClockTime(date, "12:00");
    return habit;
}

HabitLog logOf(const std::string& date, const std::string& result,
               const std::string& habitId = "h1") {
    HabitLog log;
    log.habitId = habitId;
    log.date = date;
    log.result = result;
    return log;
}

// Works on its own copy, so a log can be marked as deleted inside a table row.
HabitLog deleted(HabitLog log) {
    log.deletedAt = 1;
    return log;
}

// One row of the ladder. The name becomes part of the test's name, where GoogleTest accepts no
// blanks or punctuation and no duplicates.
struct StatusCase {
    const char* name;
    const char* created;
    std::vector<HabitLog> logs;
    const char* day;
    HabitStatus expected;
};

class HabitStatusTest : public testing::TestWithParam<StatusCase> {};

// Compares the names of the statuses, so that a failure prints words rather than enum values.
TEST_P(HabitStatusTest, FollowsTheLadder) {
    const auto& c = GetParam();
    EXPECT_EQ(habitStatusName(habitStatus(habitCreatedOn(c.created), c.logs, c.day)),
              habitStatusName(c.expected));
}

// A kept log on the day itself decides at once. Otherwise the days before it count: kept yesterday
// is OnTrack, one miss is MissedOnce, two are FreshStart. A skip counts as a miss, but a skip
// today doesn't undo yesterday. Days before the habit existed are no misses, so one created
// yesterday has missed once, not twice. With two logs for 05-09 the later skip wins; had the first
// won, the result would be OnTrack.
INSTANTIATE_TEST_SUITE_P(
    Habits, HabitStatusTest,
    testing::Values(
        StatusCase{"createdTodayNoLog", "2024-05-10", {}, "2024-05-10", HabitStatus::New},
        StatusCase{"createdTodayTiny",
                   "2024-05-10",
                   {logOf("2024-05-10", "tiny")},
                   "2024-05-10",
                   HabitStatus::Kept},
        StatusCase{"keptYesterday",
                   "2024-04-01",
                   {logOf("2024-05-09", "full")},
                   "2024-05-10",
                   HabitStatus::OnTrack},
        StatusCase{"missedYesterdayKeptBefore",
                   "2024-04-01",
                   {logOf("2024-05-08", "tiny")},
                   "2024-05-10",
                   HabitStatus::MissedOnce},
        StatusCase{"missedTwoDays", "2024-04-01", {}, "2024-05-10", HabitStatus::FreshStart},
        StatusCase{
            "createdYesterdayMissed", "2024-05-09", {}, "2024-05-10", HabitStatus::MissedOnce},
        StatusCase{"skippedYesterdayAfterKeptDay",
                   "2024-04-01",
                   {logOf("2024-05-08", "full"), logOf("2024-05-09", "skipped")},
                   "2024-05-10",
                   HabitStatus::MissedOnce},
        StatusCase{"skippedTodayKeptYesterday",
                   "2024-04-01",
                   {logOf("2024-05-09", "full"), logOf("2024-05-10", "skipped")},
                   "2024-05-10",
                   HabitStatus::OnTrack},
        StatusCase{"otherHabitsLogIgnored",
                   "2024-04-01",
                   {logOf("2024-05-09", "full", "h2")},
                   "2024-05-10",
                   HabitStatus::FreshStart},
        StatusCase{"deletedLogIgnored",
                   "2024-04-01",
                   {deleted(logOf("2024-05-10", "full"))},
                   "2024-05-10",
                   HabitStatus::FreshStart},
        StatusCase{"laterLogOfADateWins",
                   "2024-04-01",
                   {logOf("2024-05-09", "full"), logOf("2024-05-09", "skipped")},
                   "2024-05-10",
                   HabitStatus::FreshStart},
        StatusCase{"acrossMonthAndLeapDay",
                   "2024-01-01",
                   {logOf("2024-02-29", "full")},
                   "2024-03-01",
                   HabitStatus::OnTrack}),
    [](const auto& test) { return std::string(test.param.name); });

// Counts dates, not logs, and takes the month from the day asked about, so an empty log list still
// yields 2024-05 with 0.
TEST(DaysKeptThisMonth, CountsKeptDatesOfTheDaysMonthOnce) {
    const auto habit = habitCreatedOn("2024-01-01");
    // The two days that count are 05-01 and 05-02, the latter once despite its two logs. On 05-06
    // the last log decides, so the earlier full result is lost.
    const std::vector<HabitLog> logs = {
        logOf("2024-04-30", "full"),          // previous month
        logOf("2024-05-01", "full"),          //
        logOf("2024-05-02", "tiny"),          //
        logOf("2024-05-02", "full"),          // same date again
        logOf("2024-05-03", "skipped"),       //
        logOf("2024-05-04", "full", "h2"),    // another habit
        deleted(logOf("2024-05-05", "full")), //
        logOf("2024-05-06", "full"),          //
        logOf("2024-05-06", "skipped"),       // replaced by a skip
        logOf("2024-06-01", "full"),          // next month
    };
    EXPECT_EQ(daysKeptThisMonth(habit, logs, "2024-05-20"), (MonthKept{"2024-05", 2}));
    EXPECT_EQ(daysKeptThisMonth(habit, {}, "2024-05-20"), (MonthKept{"2024-05", 0}));
}

// A result that is neither full nor tiny, such as the empty one, is handled as a skip in both
// functions, so the two can't disagree about a log.
TEST(HabitResults, KeptResultsAndTheirEvents) {
    const struct {
        const char* result;
        bool kept;
        const char* event;
    } cases[] = {
        {"full", true, "habit_done_full"},
        {"tiny", true, "habit_done_tiny"},
        {"skipped", false, "habit_skipped"},
        {"", false, "habit_skipped"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isKeptResult(c.result), c.kept) << c.result;
        EXPECT_EQ(habitEventType(c.result), c.event) << c.result;
    }
}

// Joining the keys into one string checks number, order and spelling together, and a failure shows
// the whole list. A new library entry has to be added here too.
TEST(HabitLibrary, HoldsTheEntriesInOrder) {
    std::string keys;
    for (const auto& entry : HABIT_LIBRARY) {
        keys += std::string(entry.key) + " ";
    }
    EXPECT_EQ(keys, "meditation walk stretch workout nothing breathe eyes outside tidy hydration "
                    "reading journaling spiritual ");
    // Compares addresses: the lookup hands out a pointer into the library itself, not to a copy,
    // and nullptr for an unknown key.
    EXPECT_EQ(findLibraryEntry("spiritual"), &HABIT_LIBRARY.back());
    EXPECT_EQ(findLibraryEntry("juggling"), nullptr);
}

TEST(HabitFromLibrary, TakesTextsFromTheCatalogue) {
    HabitFields walk;
    walk.name = "Walk";
    walk.anchor = "a work block";
    walk.fullVersion = "go for a 10-minute walk";
    walk.tinyVersion = "step outside for two minutes";
    walk.type = "floating";
    walk.defaultMinutes = 10;
    walk.category = "movement";
    walk.icon = "🚶";
    // The whole struct is compared, so fields not set above must keep their defaults as well; a
    // floating habit thus gets no fixed time.
    EXPECT_EQ(habitFromLibrary(*findLibraryEntry("walk"), englishTexts()), walk);

    // The contrast to the walk: an entry of fixed type also brings its clock time.
    const auto spiritual = habitFromLibrary(*findLibraryEntry("spiritual"), englishTexts());
    EXPECT_EQ(spiritual.type, "fixed");
    EXPECT_EQ(spiritual.fixedTime, "20:00");
    EXPECT_EQ(spiritual.anchor, "dinner");
    EXPECT_EQ(spiritual.defaultMinutes, 15);
}

// An entry is hidden when a habit has its name, ignoring case and outer blanks. A paused habit
// still holds its name, while a deleted one frees it, so stretch is offered again.
TEST(SuggestedHabits, HidesNamesAlreadyInUse) {
    auto typedWalk = habitCreatedOn("2024-01-01", "walk ");
    auto deletedStretch = habitCreatedOn("2024-01-01", "Stretch");
    deletedStretch.deletedAt = 5;
    // Hides the entry with the key hydration, which shows that the displayed name is compared and
    // not the key.
    auto pausedWater = habitCreatedOn("2024-01-01", "  WATER");
    pausedWater.active = false;

    const auto suggestions =
        suggestedHabits({typedWalk, deletedStretch, pausedWater}, englishTexts());
    std::string keys;
    for (const auto* entry : suggestions) {
        keys += std::string(entry->key) + " ";
    }
    EXPECT_EQ(keys, "meditation stretch workout nothing breathe eyes outside tidy reading "
                    "journaling spiritual ");
    EXPECT_EQ(suggestedHabits({}, englishTexts()).size(), HABIT_LIBRARY.size());
}

} // namespace
} // namespace gw
