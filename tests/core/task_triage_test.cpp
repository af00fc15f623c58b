/*
 * Checks how one-off tasks are ranked against a given day, then sorted, grouped, turned into work
 * items and picked for nudges. The tasks are built in memory and passed in together with the day
 * as a string, so the results do not hang on the real date. Most checks compare lists of ids,
 * which covers both which tasks were picked and their order. The later tests build on the first
 * one: a due date can raise the urgency a task was given, and sorting, grouping and nudging work
 * with the raised value.
 */
#include "core/task_triage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_fixtures.h"

namespace gw {
namespace {

// The due dates below are chosen relative to this day, so moving it shifts the expected urgencies.
constexpr const char* kToday = "2024-05-14";

// Builds a quick task without a due date unless told otherwise. Fields it does not set keep their
// defaults; tests that need a project, a done flag or a deletion mark set them on the returned
// task.
Task oneOff(std::string id, std::string urgency, std::optional<std::string> due = std::nullopt,
            std::string size = "quick") {
    Task task;
    task.id = std::move(id);
    // Reads the id back from the task, because the parameter was moved from on the line above.
    task.title = task.id;
    task.urgency = std::move(urgency);
    task.dueDate = std::move(due);
    task.size = std::move(size);
    return task;
}

std::vector<std::string> idsOf(const std::vector<Task>& tasks) {
    std::vector<std::string> ids;
    for (const auto& task : tasks) {
        ids.push_back(task.id);
    }
    return ids;
}

class TaskTriageTest : public ::testing::Test {
protected:
    // gtest calls this once before the first test of the suite, so the date rules are checked
    // under the same zone on any machine.
    static void SetUpTestSuite() { testing::useFixedTimeZone(); }
};

TEST_F(TaskTriageTest, EffectiveUrgency) {
    // A due date raises urgency and does not lower it. Three days ahead (05-17) still lifts
    // "later" to "soon", four days (05-18) does not, and due today or earlier gives "today". A
    // "today" task due in June stays "today".
    const std::vector<std::pair<Task, std::string>> cases = {
        {oneOff("later due in two days", "later", "2024-05-16"), "soon"},
        {oneOff("later due in three days", "later", "2024-05-17"), "soon"},
        {oneOff("later due in four days", "later", "2024-05-18"), "later"},
        {oneOff("later due yesterday", "later", "2024-05-13"), "today"},
        {oneOff("soon due today", "soon", kToday), "today"},
        {oneOff("soon due in two days stays soon", "soon", "2024-05-16"), "soon"},
        {oneOff("later without due date", "later"), "later"},
        {oneOff("today", "today", "2024-06-01"), "today"},
    };
    for (const auto& [task, expected] : cases) {
        EXPECT_EQ(effectiveUrgency(task, kToday), expected) << task.id;
    }
}

TEST_F(TaskTriageTest, TriageOrderAndGroups) {
    // The done, deleted and project tasks are given urgency "today", so they would show up near
    // the top if the filter let them through.
    Task done = oneOff("done", "today");
    done.done = true;
    Task deleted = oneOff("deleted", "today");
    deleted.deletedAt = 1;
    Task projectTask = oneOff("project", "today");
    projectTask.projectId = "A";
    Task soonB = oneOff("soonB", "soon");
    soonB.sortOrder = 2;
    Task soonA = oneOff("soonA", "soon");
    soonA.sortOrder = 1;
    Task soonOlder = oneOff("soonOlder", "soon");
    soonOlder.sortOrder = 2;
    // Ties with soonB on sortOrder 2, so the earlier createdAt has to decide. soonB comes first in
    // the input, which means keeping the input order would not pass.
    soonOlder.createdAt = -5;
    const std::vector<Task> tasks = {
        done,
        deleted,
        projectTask,
        soonB,
        oneOff("soonDueLater", "soon", "2024-05-20"),
        oneOff("laterNear", "later", "2024-05-16"),
        soonA,
        oneOff("later", "later"),
        oneOff("overdue", "later", "2024-05-01"),
        oneOff("today", "today"),
        soonOlder,
    };
    // Effective urgency comes first, then dated before undated with the earlier date ahead, then
    // sortOrder, then createdAt. laterNear is due in two days, so it counts as "soon" and leads
    // that group ahead of 05-20.
    EXPECT_EQ(idsOf(sortOneOffTasks(tasks, kToday)),
              (std::vector<std::string>{"overdue", "today", "laterNear", "soonDueLater", "soonA",
                                        "soonOlder", "soonB", "later"}));
    // Takes the same unsorted list, so grouping has to filter and order by itself. The three
    // groups read one after the other give the sorted list above.
    const auto groups = groupTasksByUrgency(tasks, kToday);
    EXPECT_EQ(idsOf(groups.today), (std::vector<std::string>{"overdue", "today"}));
    EXPECT_EQ(idsOf(groups.soon), (std::vector<std::string>{"laterNear", "soonDueLater", "soonA",
                                                            "soonOlder", "soonB"}));
    EXPECT_EQ(idsOf(groups.later), (std::vector<std::string>{"later"}));
}

TEST_F(TaskTriageTest, TasksFirstItems) {
    const std::vector<Task> tasks = {oneOff("q1", "today"), oneOff("q2", "today"),
                                     oneOff("big", "today", std::nullopt, "block"),
                                     oneOff("bigSoon", "soon", std::nullopt, "block")};
    // q1 and q2 share one item carrying the 25 passed in, while the block-sized task gets an item
    // of its own. bigSoon is missing from the result because its urgency is only "soon".
    const WorkItem quick{WorkItemKind::quickTasks, 25, ""};
    const WorkItem big{WorkItemKind::task, 0, "big"};
    EXPECT_EQ(tasksFirstItems(tasks, kToday, 25, {}), (std::vector<WorkItem>{quick, big}));

    Block block;
    block.taskId = "big";
    // A block for the task in one of these states already covers it, so the task is not offered a
    // second time.
    for (const auto* status : {"active", "done", "planned"}) {
        block.status = status;
        EXPECT_EQ(tasksFirstItems(tasks, kToday, 25, {block}), (std::vector<WorkItem>{quick}))
            << status;
    }
    block.status = "skipped";
    EXPECT_EQ(tasksFirstItems(tasks, kToday, 25, {block}), (std::vector<WorkItem>{quick, big}));
    // "done" covered the task in the loop above, so it is the deletion mark alone that brings it
    // back here.
    block.status = "done";
    block.deletedAt = 1;
    EXPECT_EQ(tasksFirstItems(tasks, kToday, 25, {block}), (std::vector<WorkItem>{quick, big}));

    // Without quick tasks there is no empty quick item, and a lone "soon" task gives an empty
    // list.
    EXPECT_EQ(tasksFirstItems({tasks[2]}, kToday, 25, {}), (std::vector<WorkItem>{big}));
    EXPECT_TRUE(tasksFirstItems({tasks[3]}, kToday, 25, {}).empty());
}

TEST_F(TaskTriageTest, QuickTasksList) {
    const std::vector<Task> tasks = {oneOff("later", "later"), oneOff("soon", "soon"),
                                     oneOff("big", "today", std::nullopt, "block"),
                                     oneOff("today", "today")};
    // Unlike tasksFirstItems, this list also takes "soon" tasks. "big" drops out for its size,
    // "later" for its urgency.
    EXPECT_EQ(idsOf(quickTasksList(tasks, kToday)), (std::vector<std::string>{"today", "soon"}));

    Block block;
    block.kind = "work";
    block.label = "tasks";
    EXPECT_TRUE(isQuickTasksBlock(block));
    // Only the kind changes and the label stays "tasks", so the label alone is not enough.
    block.kind = "break";
    EXPECT_FALSE(isQuickTasksBlock(block));
}

TEST_F(TaskTriageTest, Nudges) {
    // Ages are counted from this instant and urgency from kToday. The two need not name the same
    // day.
    const std::int64_t now = 100 * DAY_MS;
    // Takes the task by value, so the caller's task keeps its own timestamps.
    const auto aged = [&](Task task, std::int64_t createdDaysAgo, std::int64_t updatedDaysAgo) {
        task.createdAt = now - createdDaysAgo * DAY_MS;
        task.updatedAt = now - updatedDaysAgo * DAY_MS;
        return task;
    };
    Task done = oneOff("done", "soon");
    done.done = true;
    Task projectTask = oneOff("project", "soon");
    projectTask.projectId = "A";
    // The limit of 7 days is inclusive and counts from the last update: created 9 days ago but
    // updated 6 days ago gives no nudge. An undated "later" task stays quiet even after 30 days,
    // but one due tomorrow counts as "soon" and nags.
    const std::vector<std::pair<Task, bool>> cases = {
        {aged(oneOff("soon untouched exactly 7 days", "soon"), 7, 7), true},
        {aged(oneOff("soon untouched 6 days", "soon"), 9, 6), false},
        {aged(oneOff("later never nags", "later"), 30, 30), false},
        {aged(oneOff("later due soon nags", "later", "2024-05-15"), 30, 30), true},
        {aged(oneOff("today", "today"), 8, 8), true},
        {aged(done, 30, 30), false},
        {aged(projectTask, 30, 30), false},
    };
    for (const auto& [task, expected] : cases) {
        EXPECT_EQ(needsNudge(task, now, 7, kToday), expected) << task.id;
    }
}

} // namespace
} // namespace gw
