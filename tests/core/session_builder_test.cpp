/*
 * Checks how buildSession turns a start, a length, focus projects, tasks and habits into a timed
 * list of draft blocks. Table cases go through inputFor, buildSession and describeAll, so a whole
 * plan is compared as short lines of text. Separate tests look at what those lines leave out:
 * planned starts, anchors and rounding. A last test builds random sessions and checks rules that
 * must hold for every plan instead of exact output. The suite sets its time zone before the first
 * test, because the clock times are turned into time stamps inside the tests.
 */
#include "core/session_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "session_fixtures.h"

namespace gw {
namespace {

using testing::at;
using testing::fixedHabit;
using testing::floatingHabit;

class SessionBuilderTest : public ::testing::Test {
protected:
    // Runs once before the tests of this suite, so each at() call in them reads clock times in the
    // same zone on any machine.
    static void SetUpTestSuite() { testing::useFixedTimeZone(); }
};

// "work A 55", "work tasks 25", "work task:T 40", "work open 30", "habit walk 10",
// "break break 5", "break lunch 45".
std::string describe(const DraftBlock& block) {
    std::string what;
    // The order of the checks decides what is shown: a project wins over a task, a task over a
    // label, and "open" is left for work that has none of them.
    if (block.kind == "work") {
        what = block.projectId        ? *block.projectId
               : block.taskId         ? "task:" + *block.taskId
               : !block.label.empty() ? block.label
                                      : "open";
    } else if (block.kind == "habit") {
        what = block.habitId.value_or("?");
    } else {
        what = block.label;
    }
    return block.kind + " " + what + " " + std::to_string(block.plannedMinutes);
}

std::vector<std::string> describeAll(const std::vector<DraftBlock>& blocks) {
    std::vector<std::string> out;
    for (const auto& block : blocks) {
        out.push_back(describe(block));
    }
    return out;
}

// Shows up as "work tasks", with 25 as the length wanted; plans may stretch it to 35 or squeeze it
// to 20.
const WorkItem kQuickTasks{WorkItemKind::quickTasks, 25, ""};
// The length of 0 leaves the choice to the builder; in the "tasks first" case the block gets 40
// minutes, the workMinutes that inputFor sets.
const WorkItem kTaskT{WorkItemKind::task, 0, "T"};

struct Case {
    const char* name;
    const char* start;
    std::int64_t minutes;
    bool lunch;
    std::vector<FocusProject> projects;
    std::vector<WorkItem> tasksFirst;
    std::vector<Habit> habits;
    std::vector<std::string> expected;
};

// Fields not set here keep the defaults of SessionInput and its settings, so the expected plans
// also depend on defaults such as the lunch time and the break length.
SessionInput inputFor(const Case& c) {
    SessionInput input;
    input.start = at(c.start);
    input.minutes = c.minutes;
    input.settings.lunchEnabled = c.lunch;
    input.workMinutes = 40;
    input.focusProjects = c.projects;
    input.tasksFirst = c.tasksFirst;
    input.habits = c.habits;
    return input;
}

void expectCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(describeAll(buildSession(inputFor(c))), c.expected) << c.name;
    }
}

const std::vector<FocusProject> kAB{{"A", 1}, {"B", 1}};
const Habit kWalk = floatingHabit("walk", 10);
const Habit kStretch = floatingHabit("stretch", 5);
// Keeps its clock time as text, so it can be built before the suite has set the time zone.
const Habit kEvening = fixedHabit("evening", "20:00", 15);

// Block lengths add up to the session: 55 + 10 + 50 + 5 is 120. Habits stand in for breaks between
// work blocks, and plain breaks fill in when the habits run out. In the lunch case the first four
// blocks take 90 minutes from 11:00, so that lunch falls at 12:30 and the last 45 minutes start at
// 13:15. The 60-minute case drops the second habit rather than splitting the work again.
TEST_F(SessionBuilderTest, WorkedExamples) {
    expectCases({
        {"120 minutes",
         "09:00",
         120,
         false,
         kAB,
         {},
         {kWalk, kStretch},
         {"work A 55", "habit walk 10", "work B 50", "habit stretch 5"}},
        {"90 minutes",
         "09:00",
         90,
         false,
         kAB,
         {},
         {kWalk, kStretch},
         {"work A 40", "habit walk 10", "work B 35", "habit stretch 5"}},
        {"60 minutes",
         "09:00",
         60,
         false,
         kAB,
         {},
         {kWalk, kStretch},
         {"work A 50", "habit walk 10"}},
        {"quick tasks stretched",
         "09:00",
         45,
         false,
         kAB,
         {kQuickTasks},
         {kWalk},
         {"work tasks 35", "habit walk 10"}},
        {"quick tasks kept",
         "09:00",
         45,
         false,
         kAB,
         {kQuickTasks},
         {},
         {"work tasks 25", "break break 5", "work A 15"}},
        {"tasks first",
         "09:00",
         120,
         false,
         kAB,
         {kQuickTasks, kTaskT},
         {kWalk, kStretch},
         {"work tasks 25", "habit walk 10", "work task:T 40", "habit stretch 5", "work A 40"}},
        {"lunch",
         "11:00",
         180,
         true,
         kAB,
         {},
         {kWalk, kStretch},
         {"work A 40", "habit walk 10", "work B 35", "habit stretch 5", "break lunch 45",
          "work A 45"}},
        {"fixed habit",
         "18:00",
         180,
         false,
         kAB,
         {},
         {kWalk, kStretch, kEvening},
         {"work A 55", "habit walk 10", "work B 50", "habit stretch 5", "habit evening 15",
          "work A 45"}},
        {"weights 2 and 1",
         "09:00",
         240,
         false,
         {{"A", 2}, {"B", 1}},
         {},
         {kWalk, kStretch},
         {"work A 45", "habit walk 10", "work B 45", "habit stretch 5", "work A 45",
          "break break 5", "work A 40", "break break 5", "work B 40"}},
        {"one long block", "09:00", 30, false, kAB, {}, {kWalk}, {"work A 30"}},
        {"lone habit", "09:00", 10, false, kAB, {}, {kWalk}, {"habit walk 10"}},
        {"nothing fits", "09:00", 10, false, kAB, {}, {}, {}},
    });
}

// These cases sit on the limits. Lunch runs from 12:30 to 13:15, so a start at 13:10 would leave 5
// minutes of it, and it is dropped. A habit fixed at 20:00 is left out of a session that ends at
// 20:00, but one whose time has already passed at the start is placed like a floating habit. A
// session too short for work or for its habit gives an empty plan.
TEST_F(SessionBuilderTest, EdgeCases) {
    Habit paused = floatingHabit("paused", 10);
    paused.active = false;
    expectCases({
        {"quick tasks alone keep their length",
         "09:00",
         25,
         false,
         kAB,
         {kQuickTasks},
         {kWalk},
         {"work tasks 25"}},
        {"quick tasks squeezed into 20",
         "09:00",
         20,
         false,
         kAB,
         {kQuickTasks},
         {},
         {"work tasks 20"}},
        {"no focus project gives open focus", "09:00", 60, false, {}, {}, {}, {"work open 60"}},
        {"zero weight leaves the rotation",
         "09:00",
         90,
         false,
         {{"A", 0}, {"B", 1}},
         {},
         {kWalk, kStretch},
         {"work B 40", "habit walk 10", "work B 35", "habit stretch 5"}},
        {"inactive habits stay out", "09:00", 60, false, kAB, {}, {paused}, {"work A 60"}},
        {"lunch from 13:10 is too short", "13:10", 60, true, kAB, {}, {}, {"work A 60"}},
        {"fixed habit at the very end is left out",
         "18:00",
         120,
         false,
         kAB,
         {},
         {kEvening},
         {"work A 40", "break break 5", "work B 35", "break break 5", "work A 35"}},
        {"fixed habit already past floats",
         "20:30",
         60,
         false,
         kAB,
         {},
         {kEvening},
         {"work A 45", "habit evening 15"}},
        // 3 blocks ending on a habit tie exactly with 3 blocks without one (score 4/3 each);
        // floating-point scores would pick the closing layout.
        {"exact tie keeps the layout without a closing habit",
         "09:00",
         136,
         false,
         kAB,
         {},
         {kWalk, floatingHabit("breathe", 2), floatingHabit("read", 15)},
         {"work A 44", "habit walk 10", "work B 40", "habit breathe 2", "work A 40"}},
        {"short span with a habit too long stays empty", "09:00", 8, false, kAB, {}, {kWalk}, {}},
    });
}

// With walk done, stretch moves up into the first gap, and the time saved goes to work: 45 + 5 +
// 40 is 90.
TEST_F(SessionBuilderTest, DoneHabitsAreLeftOut) {
    Case c{"", "09:00", 90, false, kAB, {}, {kWalk, kStretch}, {}};
    auto input = inputFor(c);
    input.doneHabitIds = {"walk"};
    EXPECT_EQ(describeAll(buildSession(input)),
              (std::vector<std::string>{"work A 45", "habit stretch 5", "work B 40"}));
}

// From 12:50 only 25 minutes of the lunch are left, up to 13:15. plannedStart is when the block
// really begins, while anchorAt keeps the 12:30 it is tied to, so the two may differ.
TEST_F(SessionBuilderTest, LunchAlreadyBegunIsShortenedAndKeepsItsClockTime) {
    auto blocks = buildSession(inputFor({"", "12:50", 60, true, kAB, {}, {}, {}}));
    ASSERT_EQ(describeAll(blocks), (std::vector<std::string>{"break lunch 25", "work A 35"}));
    EXPECT_TRUE(blocks[0].anchored);
    EXPECT_EQ(blocks[0].plannedStart, at("12:50"));
    EXPECT_EQ(blocks[0].anchorAt, at("12:30"));
    EXPECT_EQ(blocks[1].plannedStart, at("13:15"));
}

// Lunch holds 12:30 to 13:15, so the 13:00 habit has to wait until 13:15. It still counts as
// anchored and remembers 13:00 in anchorAt; the work after it starts at 13:30.
TEST_F(SessionBuilderTest, LunchPushesAFixedHabitBack) {
    auto blocks = buildSession(
        inputFor({"", "12:00", 120, true, kAB, {}, {fixedHabit("noon", "13:00", 15)}, {}}));
    ASSERT_EQ(describeAll(blocks), (std::vector<std::string>{"work A 30", "break lunch 45",
                                                             "habit noon 15", "work B 30"}));
    EXPECT_EQ(blocks[2].plannedStart, at("13:15"));
    EXPECT_EQ(blocks[2].anchorAt, at("13:00"));
    EXPECT_TRUE(blocks[2].anchored);
    EXPECT_EQ(blocks[3].plannedStart, at("13:30"));
}

TEST_F(SessionBuilderTest, StartIsRoundedUpToTheMinuteAndBlocksRunBackToBack) {
    auto input = inputFor({"", "09:00", 120, false, kAB, {}, {kWalk, kStretch}, {}});
    // Twenty seconds past 09:00 rounds up to 09:01, and the end moves along to 11:01, so the
    // session keeps its full 120 minutes.
    input.start += 20 * SECOND_MS;
    const auto blocks = buildSession(input);
    // Follows the end of the previous block; any gap or overlap makes the next plannedStart differ
    // from it.
    std::int64_t cursor = at("09:01");
    for (const auto& block : blocks) {
        EXPECT_EQ(block.plannedStart, cursor) << describe(block);
        EXPECT_FALSE(block.anchored);
        EXPECT_FALSE(block.anchorAt);
        cursor += block.plannedMinutes * MINUTE_MS;
    }
    EXPECT_EQ(cursor, at("11:01"));
}

// Random sessions: blocks never overlap, come in time order, and fill each free span exactly
// unless the span only had room for one lone habit (or nothing).
TEST_F(SessionBuilderTest, RandomSessionsFillTheirFreeSpans) {
    // The fixed seed repeats the same sessions from run to run, so a failing round can be run
    // again. Another standard library or compiler may draw different ones, as neither the
    // distribution's algorithm nor the order in which operands are evaluated is fixed by the
    // language.
    std::mt19937 random(20240514);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Zero is included so that some projects, or all of them, drop out of the rotation.
    const double weights[] = {0, 0.5, 1, 2};
    for (int round = 0; round < 3000; ++round) {
        SessionInput input;
        input.start = at("06:00") + pick(0, 14 * 60) * MINUTE_MS + pick(0, 59) * SECOND_MS;
        input.minutes = pick(10, 720);
        input.workMinutes = pick(5, 120);
        input.settings.minWorkMinutes = pick(5, 30);
        input.settings.blockCapMinutes = pick(10, 240);
        input.settings.breakMinutes = pick(1, 15);
        input.settings.lunchEnabled = pick(0, 1) == 1;
        input.settings.lunchMinutes = pick(10, 90);
        for (int i = pick(0, 4); i > 0; --i) {
            input.focusProjects.push_back({"p" + std::to_string(i), weights[pick(0, 3)]});
        }
        for (int i = pick(0, 3); i > 0; --i) {
            input.tasksFirst.push_back(pick(0, 1) == 0
                                           ? WorkItem{WorkItemKind::quickTasks, pick(10, 60), ""}
                                           : WorkItem{WorkItemKind::task, 0, "t"});
        }
        for (int i = pick(0, 8); i > 0; --i) {
            const std::string id = "h" + std::to_string(i);
            input.habits.push_back(
                pick(0, 3) == 0
                    ? fixedHabit(id, std::to_string(pick(6, 23)) + ":" + (pick(0, 1) ? "00" : "30"),
                                 pick(2, 30))
                    : floatingHabit(id, pick(2, 30)));
        }
        const auto blocks = buildSession(input);
        // Adds the round number to every failure below, including those raised inside checkSpan.
        SCOPED_TRACE("round " + std::to_string(round));

        const std::int64_t sessionStart = ceilToMinute(input.start);
        const std::int64_t sessionEnd = sessionStart + input.minutes * MINUTE_MS;
        // A span shorter than this has no room for a work block, and only then may checkSpan
        // accept idle time.
        const std::int64_t shortest =
            std::min<std::int64_t>(input.settings.minWorkMinutes, input.workMinutes);
        std::int64_t previousEnd = sessionStart;
        std::int64_t spanStart = sessionStart;
        std::vector<const DraftBlock*> spanBlocks;
        // A span is the free time between two anchored blocks or the ends of the session. Its
        // blocks must add up to its length exactly, unless it is too short for work and holds one
        // habit or nothing. A span of 8 minutes with a 5-minute habit passes when the shortest
        // work is 10; a span of 30 minutes holding 25 fails.
        const auto checkSpan = [&](std::int64_t spanEnd) {
            const std::int64_t whole = (spanEnd - spanStart) / MINUTE_MS;
            std::int64_t sum = 0;
            for (const auto* block : spanBlocks) {
                sum += block->plannedMinutes;
            }
            const bool loneHabit = spanBlocks.size() == 1 && spanBlocks[0]->kind == "habit" &&
                                   whole < shortest && sum <= whole;
            const bool empty = spanBlocks.empty() && whole < shortest;
            EXPECT_TRUE(sum == whole || loneHabit || empty)
                << "span of " << whole << " minutes holds " << sum;
            // Empties the list for the next span; the caller moves spanStart.
            spanBlocks.clear();
        };
        for (const auto& block : blocks) {
            ASSERT_GE(block.plannedStart, previousEnd) << describe(block);
            previousEnd = block.plannedStart + block.plannedMinutes * MINUTE_MS;
            if (block.anchored) {
                // An anchored block closes the span before it. Its start is capped at the session
                // end because a block pushed back by another may begin after that, and time past
                // the end is not free time to fill.
                checkSpan(std::min(block.plannedStart, sessionEnd));
                spanStart = previousEnd;
            } else {
                // Only blocks that are not anchored are held to the session end; an anchored one
                // may run over it.
                EXPECT_LE(previousEnd, sessionEnd) << describe(block);
                spanBlocks.push_back(&block);
            }
        }
        // The last span has no anchored block to close it. The check is skipped when an anchored
        // block already reaches the end.
        if (spanStart < sessionEnd) {
            checkSpan(sessionEnd);
        }
    }
}

} // namespace
} // namespace gw
