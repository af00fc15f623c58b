/*
 * Checks the summary of one day, the figures and heat levels of a month, and the sentence that
 * describes a habit. Small builders make blocks, logs and events with only the fields that matter,
 * and the tests mix in deleted, negative, unknown and unfinished entries that must not distort the
 * sums. The day review is given the records of its day directly, whereas the month statistics must
 * first find a block's date through its day plan. Local dates decide which month a task belongs
 * to, so the suite fixes the time zone first.
 */
#include "core/day_review.h"
#include "core/habit_sentence.h"
#include "core/month_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_fixtures.h"

namespace gw {
namespace {

using testing::at;
using testing::floatingHabit;

// As in gw the name `testing` means the fixtures' namespace, GoogleTest's base class needs the
// leading ::.
class DayReviewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::useFixedTimeZone(); }
};

// The default plan id "p14" matches the plan for 14 May in the month test; blocks that belong to
// another day have to name theirs.
Block workBlock(std::optional<std::string> projectId, std::string status,
                std::optional<std::int64_t> actualMinutes, std::string plan = "p14") {
    Block block;
    block.dayPlanId = std::move(plan);
    block.kind = "work";
    block.projectId = std::move(projectId);
    block.status = std::move(status);
    block.actualMinutes = actualMinutes;
    return block;
}

HabitLog logOf(std::string habitId, std::string result, std::string date = testing::kDay) {
    HabitLog log;
    log.habitId = std::move(habitId);
    log.result = std::move(result);
    log.date = std::move(date);
    return log;
}

// Expands each pair into that many events which differ only in type, because the review is
// expected to count them. Ids, payloads and times stay empty or zero.
std::vector<EventRecord> eventsOf(std::initializer_list<std::pair<const char*, int>> counts) {
    std::vector<EventRecord> events;
    for (const auto& [type, count] : counts) {
        for (int i = 0; i < count; ++i) {
            events.push_back({"", type, nlohmann::json::object(), 0});
        }
    }
    return events;
}

Project project(std::string id, std::string name) {
    Project p;
    p.id = std::move(id);
    p.name = std::move(name);
    p.colour = "#" + p.id;
    p.icon = "icon" + p.id;
    return p;
}

// A day with something for every win.
DayReviewInput fullDay() {
    DayReviewInput day;
    day.date = testing::kDay;
    // Its 100 minutes would dominate the totals if deleted blocks were counted.
    Block deleted = workBlock("A", "done", 100);
    deleted.deletedAt = 1;
    Block habitBlock = workBlock(std::nullopt, "done", 10);
    habitBlock.kind = "habit";
    // Together these cover a negative length, skipped work with and without minutes, blocks not
    // yet finished, work without a project, and a habit block, whose 10 minutes are not focus
    // time.
    day.blocks = {
        workBlock("B", "done", 25),
        workBlock("A", "done", 40),
        workBlock("A", "skipped", 10),
        workBlock(std::nullopt, "done", 30),
        workBlock("B", "done", -5),
        workBlock("C", "skipped", std::nullopt),
        workBlock("A", "planned", std::nullopt),
        workBlock("A", "active", 12),
        deleted,
        habitBlock,
    };
    day.projects = {project("A", "Thesis"), project("B", "Garden"), project("C", "Band")};
    Habit walk = floatingHabit("walk", 10);
    walk.name = "Walk";
    walk.icon = "🚶";
    HabitLog deletedLog = logOf("water", "full");
    deletedLog.deletedAt = 1;
    day.habits = {walk, floatingHabit("stretch", 5), floatingHabit("water", 2)};
    // walk has two logs and the better result, "full", has to win. water has only a skipped log
    // and a deleted one, and "unknown" matches no habit, so neither is kept.
    day.habitLogs = {logOf("walk", "tiny"),
                     logOf("stretch", "tiny"),
                     logOf("walk", "full"),
                     logOf("water", "skipped"),
                     deletedLog,
                     logOf("unknown", "full")};
    day.events = eventsOf({{"breadcrumb_saved", 2},
                           {"parking_captured", 1},
                           {"block_extended", 3},
                           {"task_done", 3},
                           {"task_reopened", 1},
                           {"block_done", 4}});
    day.openParkingCount = 4;
    return day;
}

TEST_F(DayReviewTest, EveryWinInOrder) {
    const auto summary = dayReview(fullDay());
    EXPECT_EQ(summary.date, testing::kDay);
    // 25 + 40 + 10 + 30 = 105: skipped work counts with the minutes spent on it, and -5 counts as
    // 0. The block with -5 is still done and brings the number of done blocks to 4.
    EXPECT_EQ(summary.focusMinutes, 105);
    EXPECT_EQ(summary.workBlocksDone, 4);
    // Sorted by minutes, longest first. Project C has no minutes and is left out, while work
    // without a project forms a group of its own.
    EXPECT_EQ(summary.projects, (std::vector<ProjectFocus>{{"A", "Thesis", "#A", "iconA", 1, 50},
                                                           {std::nullopt, "", "", "", 1, 30},
                                                           {"B", "Garden", "#B", "iconB", 2, 25}}));
    EXPECT_EQ(summary.habitsKept, (std::vector<HabitKept>{{"walk", "Walk", "🚶", "full"},
                                                          {"stretch", "stretch", "", "tiny"}}));
    EXPECT_EQ(summary.breadcrumbsSaved, 2);
    EXPECT_EQ(summary.thoughtsCaptured, 1);
    EXPECT_EQ(summary.extensions, 3);
    // Reopened tasks are subtracted: 3 - 1 = 2.
    EXPECT_EQ(summary.tasksDone, 2);
    EXPECT_EQ(summary.parkingToReview, 4);
    // The order is part of the result. Because one of the two kept habits is "tiny", the win is
    // "habitsWithTiny" rather than "habits".
    EXPECT_EQ(summary.wins, (std::vector<Win>{{"blocks", {{"count", 4}, {"minutes", 105}}},
                                              {"habitsWithTiny", {{"count", 2}, {"tiny", 1}}},
                                              {"tasks", {{"count", 2}}},
                                              {"breadcrumbs", {{"count", 2}}},
                                              {"captured", {{"count", 1}}},
                                              {"flow", {{"count", 3}}}}));
    EXPECT_FALSE(summary.quietDay);
}

// With no block done, the minutes alone become the win, here 10 + 10 = 20. More reopened than
// finished tasks give 0, not -1, and no win for tasks.
TEST_F(DayReviewTest, SmallerDays) {
    DayReviewInput skippedOnly;
    skippedOnly.blocks = {workBlock("A", "skipped", 10), workBlock("A", "skipped", 10)};
    skippedOnly.habits = {floatingHabit("walk", 10)};
    skippedOnly.habitLogs = {logOf("walk", "full")};
    skippedOnly.events = eventsOf({{"task_done", 1}, {"task_reopened", 2}});
    const auto summary = dayReview(skippedOnly);
    EXPECT_EQ(summary.wins, (std::vector<Win>{{"minutes", {{"minutes", 20}}},
                                              {"habits", {{"count", 1}, {"tiny", 0}}}}));
    EXPECT_EQ(summary.tasksDone, 0);

    // An input without any records has to work and yields a quiet day.
    const auto quiet = dayReview(DayReviewInput{});
    EXPECT_TRUE(quiet.wins.empty());
    EXPECT_TRUE(quiet.quietDay);
    EXPECT_TRUE(quiet.projects.empty());
}

TEST_F(DayReviewTest, MonthStats) {
    DayPlan may14;
    may14.id = "p14";
    may14.date = "2024-05-14";
    DayPlan may2;
    may2.id = "p02";
    may2.date = "2024-05-02";
    DayPlan april;
    april.id = "p-apr";
    april.date = "2024-04-30";
    // It shares its first seven characters with the month, so comparing that prefix alone would
    // let it in.
    DayPlan lookalike; // "2024-050" is not in May
    lookalike.id = "odd";
    lookalike.date = "2024-050";
    Block deleted = workBlock("A", "done", 99);
    deleted.deletedAt = 1;
    const std::vector<Block> blocks = {workBlock("A", "done", 40),
                                       workBlock("B", "skipped", 10),
                                       workBlock("A", "done", -3),
                                       workBlock("A", "planned", 50),
                                       deleted,
                                       workBlock("A", "done", 30, "p-apr"),
                                       workBlock("A", "done", 30, "odd"),
                                       workBlock("A", "skipped", 0, "p02")};
    HabitLog deletedLog = logOf("stretch", "full", "2024-05-02");
    deletedLog.deletedAt = 1;
    // walk is logged twice on 14 May but counts once. water is logged full and then skipped on 3
    // May and does not count, so that date gets no entry.
    const std::vector<HabitLog> logs = {
        logOf("walk", "tiny", "2024-05-14"),     logOf("walk", "full", "2024-05-14"),
        logOf("stretch", "full", "2024-05-14"),  logOf("water", "full", "2024-05-03"),
        logOf("water", "skipped", "2024-05-03"), deletedLog,
        logOf("walk", "full", "2024-04-30")};
    const auto doneTask = [](std::optional<std::string> projectId, const char* when) {
        Task task;
        task.projectId = std::move(projectId);
        task.done = true;
        task.doneAt = at(when, "2024-05-20");
        return task;
    };
    // Still carries a doneAt, so the flag and not the time has to decide.
    Task undone = doneTask(std::nullopt, "10:00");
    undone.done = false;
    Task deletedTask = doneTask(std::nullopt, "10:00");
    deletedTask.deletedAt = 1;
    // Local midnight has passed, though in UTC it is still April.
    Task earlyMay;
    earlyMay.done = true;
    earlyMay.doneAt = at("00:30", "2024-05-01");
    Task lateApril;
    lateApril.done = true;
    lateApril.doneAt = at("23:30", "2024-04-30");
    const std::vector<Task> tasks = {doneTask(std::nullopt, "09:00"),
                                     doneTask("A", "23:59"),
                                     undone,
                                     deletedTask,
                                     earlyMay,
                                     lateApril};

    const auto stats = monthStats("2024-05", {may14, may2, april, lookalike}, blocks, logs, tasks);
    // Days with nothing to show are absent, such as 2 May with its 0 minutes and a deleted log. On
    // 14 May 40 + 10 + 0 minutes make 50.
    EXPECT_EQ(stats, (MonthStats{{"2024-05-01", {"2024-05-01", 0, 0, 0, 1}},
                                 {"2024-05-14", {"2024-05-14", 50, 2, 2, 0}},
                                 {"2024-05-20", {"2024-05-20", 0, 0, 0, 2}}}));
    // Only one day has focus minutes, hence the 1, and the tasks add up to 1 + 2 = 3.
    EXPECT_EQ(monthTotals(stats), (MonthTotals{50, 1, 2, 3}));
    EXPECT_EQ(monthTotals({}), MonthTotals{});
}

TEST_F(DayReviewTest, HeatLevels) {
    // The levels begin at 1, 30, 90 and 180 minutes, each bound included; zero and negative
    // minutes stay at level 0.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {-5, 0}, {0, 0}, {1, 1}, {29, 1}, {30, 2}, {89, 2}, {90, 3}, {179, 3}, {180, 4}, {600, 4}};
    for (const auto& [minutes, level] : cases) {
        EXPECT_EQ(heatLevel(minutes), level) << minutes;
    }
}

TEST_F(DayReviewTest, HabitSentence) {
    Habit habit = floatingHabit("walk", 10);
    habit.name = "Walk";
    // The spaces around both texts have to be trimmed before they are put into the sentence.
    habit.anchor = "  lunch ";
    habit.fullVersion = " go for a walk ";
    const auto& texts = englishTexts();
    EXPECT_EQ(habitSentence(habit, texts), "After lunch, I will go for a walk.");
    // An anchor of spaces counts as none: the full version then stands alone, capitalised and
    // without a full stop.
    habit.anchor = "   ";
    EXPECT_EQ(habitSentence(habit, texts), "Go for a walk");
    // Without a full version the name takes its place.
    habit.fullVersion = "";
    habit.name = "walk";
    EXPECT_EQ(habitSentence(habit, texts), "Walk");
    // é takes two bytes in UTF-8, so capitalising only the first byte would not be enough.
    habit.name = "écrire";
    EXPECT_EQ(habitSentence(habit, texts), "Écrire");
}

} // namespace
} // namespace gw
