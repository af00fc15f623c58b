/*
 * Checks the rules that place a day's blocks in time, sort them, and turn them into stored records
 * or display text. Helpers build blocks from clock strings through `at`, so expectations read as
 * local times on one fixed test day, which holds only once the suite has pinned the time zone. The
 * tests feed a table or a small list to the function under test and mostly compare whole values,
 * so a stray field shows up as well as a wrong time. Short string ids let the expected order be
 * read straight from the code.
 */
#include "core/block_display.h"
#include "core/block_rules.h"
#include "core/block_timing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "session_fixtures.h"

namespace gw {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stand directly in gw;
// inside the unnamed namespace below that lookup would miss them and a mismatch would not be shown
// as clock times.
void PrintTo(const ReflowPlacement& p, std::ostream* out) {
    *out << p.id << " " << clockTimeOf(p.plannedStart) << " " << p.plannedMinutes;
}

// The sort order follows the minutes, so a change reads like "walk 11:10 10 #2".
void PrintTo(const BlockChange& c, std::ostream* out) {
    *out << c.id << " " << clockTimeOf(c.plannedStart) << " " << c.plannedMinutes << " #"
         << c.sortOrder;
}

namespace {

using testing::at;
using testing::fixedHabit;
using testing::floatingHabit;

// The leading :: matters: inside gw a plain `testing` means gw::testing, the namespace of the
// fixtures, which hides GoogleTest's own.
class BlockRulesTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Clock strings and instants are converted
    // through the local zone, so without a pinned zone the expectations would depend on the
    // machine.
    static void SetUpTestSuite() { testing::useFixedTimeZone(); }
};

// Fields without a parameter keep their defaults; a test that needs habitId, label, anchored or
// deletedAt sets it on the returned block. The default status "planned" is one that the pending
// rules accept.
Block storedBlock(std::string id, std::string kind, std::int64_t sortOrder,
                  std::int64_t plannedStart, std::int64_t minutes, std::string status = "planned") {
    Block block;
    block.id = std::move(id);
    block.kind = std::move(kind);
    block.sortOrder = sortOrder;
    block.plannedStart = plannedStart;
    block.plannedMinutes = minutes;
    block.status = std::move(status);
    return block;
}

// Keeps the order of the input, so one comparison of ids checks both the filtering and the sorting
// of a result.
std::vector<std::string> idsOf(const std::vector<Block>& blocks) {
    std::vector<std::string> ids;
    for (const auto& block : blocks) {
        ids.push_back(block.id);
    }
    return ids;
}

// Placements are expected in the order of the input items, not in order of time: in the case with
// two anchors `l` comes back first although it starts last.
TEST_F(BlockRulesTest, ReflowAroundAnchors) {
    const std::int64_t lunch = at("12:30");
    struct Case {
        const char* name;
        std::int64_t start;
        std::vector<ReflowItem> items;
        std::vector<ReflowPlacement> expected;
    };
    // From 11:55 only 35 minutes remain before lunch at 12:30, so 40 minutes of work shrink to 35.
    // From 12:20 only 10 remain, and the work starts whole at 13:15, when the 45 minutes of lunch
    // are over. The habit would run from 12:25 to 12:35; it moves behind lunch instead of being
    // cut. With two anchors, w1 fills 09:00 to 10:00 and w2 gets the 30 minutes up to the habit at
    // 10:30.
    const std::vector<Case> cases = {
        {"work is cut to end at lunch",
         at("11:55"),
         {{"w", "work", false, std::nullopt, 40}, {"l", "break", true, lunch, 45}},
         {{"w", at("11:55"), 35}, {"l", lunch, 45}}},
        {"a habit lets lunch go first",
         at("12:25"),
         {{"h", "habit", false, std::nullopt, 10}, {"l", "break", true, lunch, 45}},
         {{"h", at("13:15"), 10}, {"l", lunch, 45}}},
        {"work too short to cut waits for lunch",
         at("12:20"),
         {{"w", "work", false, std::nullopt, 40}, {"l", "break", true, lunch, 45}},
         {{"w", at("13:15"), 40}, {"l", lunch, 45}}},
        {"a block ending exactly at the anchor is kept whole",
         at("11:50"),
         {{"w", "work", false, std::nullopt, 40}, {"l", "break", true, lunch, 45}},
         {{"w", at("11:50"), 40}, {"l", lunch, 45}}},
        {"late anchor starts at the cursor",
         at("12:40"),
         {{"l", "break", true, lunch, 45}, {"w", "work", false, std::nullopt, 30}},
         {{"l", at("12:40"), 45}, {"w", at("13:25"), 30}}},
        {"anchors go by time, unanchored keep their order",
         at("09:00"),
         {{"l", "break", true, lunch, 45},
          {"w1", "work", false, std::nullopt, 60},
          {"h", "habit", true, at("10:30"), 15},
          {"w2", "work", false, std::nullopt, 40}},
         {{"l", lunch, 45},
          {"w1", at("09:00"), 60},
          {"h", at("10:30"), 15},
          {"w2", at("10:00"), 30}}},
        {"an anchored item without an anchor lets nothing wait",
         at("09:00"),
         {{"x", "break", true, std::nullopt, 10}, {"w", "work", false, std::nullopt, 30}},
         {{"x", at("09:30"), 10}, {"w", at("09:00"), 30}}},
    };
    for (const auto& c : cases) {
        // The cases share the third argument, 15: the remainder of 10 minutes that is refused lies
        // below it, the accepted 30 and 35 lie above.
        EXPECT_EQ(reflowBlocks(c.items, c.start, 15), c.expected) << c.name;
    }
}

// Each anchored block is stored with a start that may be out of date, which shows whether the
// answer comes from the settings, from the habit or from the block itself.
TEST_F(BlockRulesTest, AnchorTimeIsRecomputedFromTheCurrentSettings) {
    const std::vector<Habit> habits = {fixedHabit("evening", "20:00", 15),
                                       floatingHabit("walk", 10)};
    const auto index = indexHabits(habits);
    Settings settings;
    // Differs from the 12:30 stored in the lunch block, so an answer of 13:00 can only come from
    // the settings.
    settings.lunchStart = "13:00";

    Block lunch = storedBlock("l", "break", 0, at("12:30"), 45);
    lunch.label = "lunch";
    lunch.anchored = true;
    Block evening = storedBlock("e", "habit", 1, at("19:00"), 15);
    evening.habitId = "evening";
    evening.anchored = true;
    // A floating habit has no fixed time to look up, so the anchor falls back to the stored start,
    // 15:00.
    Block walk = storedBlock("w", "habit", 2, at("15:00"), 10);
    walk.habitId = "walk";
    walk.anchored = true;
    // Not anchored, so it has no anchor time at all, even though it has a planned start.
    Block loose = storedBlock("x", "work", 3, at("16:00"), 40);

    EXPECT_EQ(anchorTimeOf(lunch, index, settings, testing::kDay), at("13:00"));
    EXPECT_EQ(anchorTimeOf(evening, index, settings, testing::kDay), at("20:00"));
    EXPECT_EQ(anchorTimeOf(walk, index, settings, testing::kDay), at("15:00"));
    EXPECT_EQ(anchorTimeOf(loose, index, settings, testing::kDay), std::nullopt);
}

// A block is reported when its start, length or order changes. Done, active and deleted blocks are
// not reported, yet the done and active ones still take up places in the order.
TEST_F(BlockRulesTest, RetimePendingReportsOnlyTheBlocksThatMove) {
    Block done = storedBlock("done", "work", 0, at("09:00"), 40, "done");
    Block deleted = storedBlock("gone", "work", 1, at("09:40"), 40);
    deleted.deletedAt = 1;
    Block active = storedBlock("active", "work", 2, at("09:40"), 40, "active");
    Block walk = storedBlock("walk", "habit", 3, at("10:20"), 10);
    walk.habitId = "walk";
    Block work = storedBlock("work", "work", 4, at("10:30"), 40);
    Block lunch = storedBlock("lunch", "break", 5, at("12:30"), 45);
    lunch.label = "lunch";
    lunch.anchored = true;
    Block after = storedBlock("after", "work", 6, at("13:15"), 40);
    // Listed backwards on purpose: the function has to sort by itself and may not rely on the
    // caller's order.
    const std::vector<Block> blocks = {after, lunch, work, walk, active, deleted, done};

    // The active block runs 50 minutes late: the walk and the work move, the block after them
    // is cut to end at lunch and now comes before it; lunch keeps its time and its place.
    const auto changes = retimePending(testing::kDay, blocks, {floatingHabit("walk", 10)},
                                       Settings{}, at("10:25"), at("11:10"));
    // Walk fills 11:10 to 11:20 and work 11:20 to 12:00, which leaves 30 of the 40 minutes of the
    // last block before lunch at 12:30. Counting the blocks that are not deleted from 0 (done,
    // active, walk, work, after, lunch) gives the orders 2, 3 and 4; lunch stays at its stored 5
    // and is therefore missing here.
    EXPECT_EQ(changes, (std::vector<BlockChange>{{"walk", at("11:10"), 10, 2},
                                                 {"work", at("11:20"), 40, 3},
                                                 {"after", at("12:00"), 30, 4}}));
}

TEST_F(BlockRulesTest, SortingAndPending) {
    Block deleted = storedBlock("gone", "work", 0, at("09:00"), 40);
    deleted.deletedAt = 5;
    // The ids name the expected order. a2 and b share sort order 1 and the earlier start decides
    // between them, while a1 comes first with order 0 despite having the latest start.
    const std::vector<Block> blocks = {storedBlock("c", "work", 2, at("09:00"), 40), deleted,
                                       storedBlock("b", "work", 1, at("10:00"), 40, "done"),
                                       storedBlock("a2", "work", 1, at("09:30"), 40),
                                       storedBlock("a1", "habit", 0, at("11:00"), 5, "skipped")};
    EXPECT_EQ(idsOf(sortBlocks(blocks)), (std::vector<std::string>{"a1", "a2", "b", "c"}));
    // Pending leaves out the done b and the skipped a1 as well as the deleted block.
    EXPECT_EQ(idsOf(pendingBlocks(blocks)), (std::vector<std::string>{"a2", "c"}));
    EXPECT_EQ(nextPendingBlock(blocks)->id, "a2");
    // With nothing pending the result is empty, so callers have to test it before reading an id.
    EXPECT_FALSE(nextPendingBlock({storedBlock("d", "work", 0, 0, 40, "done")}));
}

// The start alone decides: the block at 10:59 runs well past 11:00 and is still not extra, while
// one that starts exactly at the end is. Anchored blocks are exempt, and without an end no block
// counts as extra.
TEST_F(BlockRulesTest, ExtraBlocks) {
    Block inside = storedBlock("in", "work", 0, at("10:59"), 40);
    Block atEnd = storedBlock("end", "work", 0, at("11:00"), 40);
    Block anchoredAfter = atEnd;
    anchoredAfter.anchored = true;
    const std::int64_t end = at("11:00");
    EXPECT_FALSE(isExtraBlock(inside, end));
    EXPECT_TRUE(isExtraBlock(atEnd, end));
    EXPECT_FALSE(isExtraBlock(anchoredAfter, end));
    EXPECT_FALSE(isExtraBlock(atEnd, std::nullopt));
}

TEST_F(BlockRulesTest, DraftsBecomePlannedRecords) {
    // The start, 12:50, differs from the anchor, 12:30, to show that the record takes over the
    // planned start.
    DraftBlock lunch{"break",      std::nullopt, std::nullopt,
                     std::nullopt, "lunch",      true,
                     at("12:30"),  at("12:50"),  25};
    DraftBlock work{"work", "A", std::nullopt, "T", "", false, std::nullopt, at("13:15"), 40};
    int next = 0;
    // The id source is called once per draft and in draft order, hence "id0" for lunch and "id1"
    // for work. The 77 ends up in both createdAt and updatedAt.
    const auto records = toBlockRecords(
        {lunch, work}, "plan", [&] { return "id" + std::to_string(next++); }, 77);
    // An ASSERT, since reading records[1] from a shorter vector would be undefined behaviour.
    ASSERT_EQ(records.size(), 2u);
    Block expected;
    expected.id = "id1";
    expected.createdAt = 77;
    expected.updatedAt = 77;
    expected.dayPlanId = "plan";
    expected.kind = "work";
    expected.projectId = "A";
    expected.taskId = "T";
    expected.plannedStart = at("13:15");
    expected.plannedMinutes = 40;
    expected.sortOrder = 1;
    expected.status = "planned";
    EXPECT_EQ(records[1], expected);
    EXPECT_EQ(records[0].id, "id0");
    EXPECT_TRUE(records[0].anchored);
    EXPECT_EQ(records[0].label, "lunch");
    EXPECT_EQ(records[0].plannedStart, at("12:50"));
    EXPECT_EQ(records[0].sortOrder, 0);
}

// Habits are offered in list order, passing over paused and deleted ones and those whose ids are
// in the second argument. The third argument gives the length of the break that is offered when no
// habit is left; a habit brings its own minutes, so walk lasts 10 and not 5.
TEST_F(BlockRulesTest, TransitionOffersTheFirstHabitLeft) {
    Habit paused = floatingHabit("paused", 3);
    paused.active = false;
    Habit deleted = floatingHabit("deleted", 4);
    deleted.deletedAt = 1;
    const std::vector<Habit> habits = {paused, deleted, floatingHabit("walk", 10),
                                       fixedHabit("evening", "20:00", 15)};

    const auto walk = transitionBlock(habits, {}, 5);
    EXPECT_EQ(walk.kind, "habit");
    EXPECT_EQ(walk.habitId, "walk");
    EXPECT_EQ(walk.plannedMinutes, 10);
    EXPECT_EQ(walk.plannedStart, 0);
    EXPECT_FALSE(walk.anchored);

    EXPECT_EQ(transitionBlock(habits, {"walk"}, 5).habitId, "evening");

    const auto rest = transitionBlock(habits, {"walk", "evening"}, 7);
    EXPECT_EQ(rest.kind, "break");
    EXPECT_EQ(rest.label, "break");
    EXPECT_EQ(rest.plannedMinutes, 7);
    EXPECT_FALSE(rest.habitId);
}

// Covers the fallbacks too: an id that matches nothing gives a generic title instead of a failure,
// and an archived project still shows its own name, icon and colour.
TEST_F(BlockRulesTest, Display) {
    Project project;
    project.id = "A";
    project.name = "Thesis";
    project.icon = "📚";
    project.colour = "#FF8866";
    project.status = "archived";
    Habit walk = floatingHabit("walk", 10);
    walk.name = "Walk";
    walk.icon = "🚶";
    Task task;
    task.id = "T";
    task.title = "File taxes";
    const std::vector<Project> projects = {project};
    const std::vector<Habit> habits = {walk, floatingHabit("bare", 2)};
    const std::vector<Task> tasks = {task};
    const BlockDisplayContext context{projects, habits, tasks, englishTexts()};

    struct Case {
        const char* name;
        DraftBlock block;
        BlockDisplay expected;
    };
    // Fills DraftBlock by position, so a field added in the middle of that struct has to be added
    // here as well. Anchor, start and length are the same in all cases.
    const auto draft = [](std::string kind, std::optional<std::string> projectId,
                          std::optional<std::string> habitId, std::optional<std::string> taskId,
                          std::string label) {
        return DraftBlock{std::move(kind),
                          std::move(projectId),
                          std::move(habitId),
                          std::move(taskId),
                          std::move(label),
                          false,
                          std::nullopt,
                          0,
                          10};
    };
    // Colours are either literal hex values or names beginning with "--gw-". A missing habit icon
    // is replaced on its own, so "bare" keeps its name and only gains the seedling. An unfamiliar
    // break label becomes the title itself, while the icon and colour stay those of a break.
    const std::vector<Case> cases = {
        {"quick tasks",
         draft("work", std::nullopt, std::nullopt, std::nullopt, "tasks"),
         {"Quick tasks", "✅", "#7C6FE0"}},
        {"known task",
         draft("work", std::nullopt, std::nullopt, "T", ""),
         {"File taxes", "📌", "#7C6FE0"}},
        {"unknown task",
         draft("work", std::nullopt, std::nullopt, "gone", ""),
         {"A task", "📌", "#7C6FE0"}},
        {"archived project",
         draft("work", "A", std::nullopt, std::nullopt, ""),
         {"Thesis", "📚", "#FF8866"}},
        {"unknown project",
         draft("work", "Z", std::nullopt, std::nullopt, ""),
         {"Open focus", "🎯", "--gw-coral"}},
        {"open focus",
         draft("work", std::nullopt, std::nullopt, std::nullopt, ""),
         {"Open focus", "🎯", "--gw-coral"}},
        {"habit",
         draft("habit", std::nullopt, "walk", std::nullopt, ""),
         {"Walk", "🚶", "--gw-teal"}},
        {"habit without icon",
         draft("habit", std::nullopt, "bare", std::nullopt, ""),
         {"bare", "🌱", "--gw-teal"}},
        {"unknown habit",
         draft("habit", std::nullopt, "gone", std::nullopt, ""),
         {"Habit", "🌱", "--gw-teal"}},
        {"lunch",
         draft("break", std::nullopt, std::nullopt, std::nullopt, "lunch"),
         {"Lunch", "🥪", "--gw-sun"}},
        {"break",
         draft("break", std::nullopt, std::nullopt, std::nullopt, "break"),
         {"Short break", "☕", "--gw-sun"}},
        {"unlabelled break",
         draft("break", std::nullopt, std::nullopt, std::nullopt, ""),
         {"Short break", "☕", "--gw-sun"}},
        {"other label",
         draft("break", std::nullopt, std::nullopt, std::nullopt, "Nap"),
         {"Nap", "☕", "--gw-sun"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(blockDisplay(c.block, context), c.expected) << c.name;
    }
    // Stored blocks go through the same lookup as drafts.
    Block stored = storedBlock("s", "work", 0, 0, 40);
    stored.projectId = "A";
    EXPECT_EQ(blockDisplay(stored, context).title, "Thesis");
}

} // namespace
} // namespace gw
