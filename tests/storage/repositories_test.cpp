#include <gtest/gtest.h>

#include "core/dates.h"
#include "storage_fixture.h"
#include "time_zone.h"

namespace gw {
namespace {

class RepositoriesTest : public testing::StorageTest {
protected:
    std::int64_t updatedAtOf(const std::string& table, const std::string& id) {
        return std::get<std::int64_t>(
            db.select("SELECT updated_at FROM " + table + " WHERE id = ?", {id})[0].at(
                "updated_at"));
    }

    // Gives the raw columns, so a test can tell a null done_at from a number. The query has no
    // filter on deletion, and the id must exist because the first row is taken without a check.
    DbRow taskRow(const std::string& id) {
        return db.select("SELECT * FROM tasks WHERE id = ?", {id})[0];
    }

    Project project(const std::string& name) {
        return repos.projects.create({.name = name, .colour = "#ff7a59", .icon = "📚"});
    }
};

// --- projects ---------------------------------------------------------------------------------

TEST_F(RepositoriesTest, ProjectCreateGivesTheStoredRecord) {
    const auto created = repos.projects.create(
        {.name = "Thesis", .colour = "#2bb3a3", .icon = "📚", .rotationWeight = 2});
    // The fixture raises its counter before building the id, so the first id drawn in a test is
    // id-1. Creating another record earlier in this test would shift it.
    EXPECT_EQ(created.id, "id-1");
    EXPECT_EQ(created.createdAt, testing::kStartMs);
    EXPECT_EQ(created.updatedAt, testing::kStartMs);
    EXPECT_EQ(created.status, "active");
    EXPECT_EQ(created.sortOrder, 0);
    // Compares whole records, so a field that create returned but did not store as given would
    // show up here.
    EXPECT_EQ(repos.projects.get(created.id), created);
    EXPECT_EQ(repos.projects.get("unknown"), std::nullopt);
}

TEST_F(RepositoriesTest, SortOrderCountsRemovedProjects) {
    const auto first = project("First");
    repos.projects.remove(first.id);
    // First took order 0 and still counts after its removal, so Second gets 1 and not 0 again.
    EXPECT_EQ(project("Second").sortOrder, 1);
    // Removed projects stay readable by id.
    EXPECT_EQ(repos.projects.get(first.id)->deletedAt, testing::kStartMs);
}

TEST_F(RepositoriesTest, ProjectListsLiveRowsInSortOrder) {
    const auto a = project("A");
    const auto b = project("B");
    const auto c = project("C");
    const auto gone = project("Gone");
    // The four projects start with orders 0 to 3. Moving A to 5 puts it behind C, so the result
    // can't be mistaken for creation order.
    repos.projects.update(a.id, {{"sortOrder", std::int64_t{5}}});
    repos.projects.archive(b.id);
    repos.projects.remove(gone.id);

    auto names = [](const std::vector<Project>& list) {
        std::vector<std::string> out;
        for (const auto& p : list) {
            out.push_back(p.name);
        }
        return out;
    };
    // B is archived and Gone is removed, which leaves C with order 2 and A with order 5. Passing
    // true adds the archived B with order 1 at the front, but never the removed project.
    EXPECT_EQ(names(repos.projects.list()), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(names(repos.projects.list(true)), (std::vector<std::string>{"B", "C", "A"}));
    repos.projects.unarchive(b.id);
    EXPECT_EQ(repos.projects.get(b.id)->status, "active");
    // C was not archived, so this guards against unarchive touching other rows.
    EXPECT_EQ(repos.projects.get(c.id)->status, "active");
}

TEST_F(RepositoriesTest, UpdateWritesOnlyMappedPresentFields) {
    const auto p = project("Thesis");
    advance(1000);

    struct Case {
        const char* name;
        Patch patch;
        bool writes;
    };
    // The first three patches hold no mapped field and must leave the row alone, including its
    // updatedAt. The last one sets two mapped fields and must stamp a new time.
    const Case cases[] = {
        {"empty patch", {}, false},
        {"unknown fields only", {{"id", "other"}, {"deletedAt", nullptr}, {"bogus", "x"}}, false},
        // A field name is never turned into SQL: it must match the repository's map exactly.
        {"field name that looks like SQL", {{"name = 'x', status", "archived"}}, false},
        {"mapped field", {{"nextStep", "Write intro"}, {"rotationWeight", 0.5}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = *repos.projects.get(p.id);
        // Moves the clock before the update, so that a write would stamp a time different from the
        // stored one. Without this step a needless write could leave updatedAt equal and go
        // unnoticed.
        advance(1000);
        repos.projects.update(p.id, c.patch);
        const auto after = *repos.projects.get(p.id);
        EXPECT_EQ(after.updatedAt != before.updatedAt, c.writes);
    }
    const auto updated = *repos.projects.get(p.id);
    EXPECT_EQ(updated.nextStep, "Write intro");
    EXPECT_EQ(updated.rotationWeight, 0.5);
    EXPECT_EQ(updated.name, "Thesis");
    EXPECT_EQ(updated.status, "active");
    // This holds because the writing case comes last. A non-writing case added after it would move
    // clock on by 1000 and leave updatedAt behind.
    EXPECT_EQ(updated.updatedAt, clock);
}

TEST_F(RepositoriesTest, LastWorkedTakesStartedWorkBlocksOnly) {
    const auto p1 = project("P1");
    const auto p2 = project("P2");
    const auto p3 = project("P3");
    const auto early = repos.dayPlans.upsert("2024-03-01", "low", {});
    const auto late = repos.dayPlans.upsert("2024-03-05", "low", {});
    const auto deletedPlan = repos.dayPlans.upsert("2024-03-09", "low", {});
    // Marks just the plan row as deleted. Blocks b5 and b6 are then inserted under it as live
    // rows, which separates a deleted plan from a deleted block.
    db.execute("UPDATE day_plans SET deleted_at = 1 WHERE id = ?", {deletedPlan.id});

    auto block = [&](const std::string& id, const DayPlan& plan, const std::string& projectId,
                     const std::string& kind, const std::string& status) {
        Block b;
        b.id = id;
        b.dayPlanId = plan.id;
        b.kind = kind;
        b.projectId = projectId;
        b.status = status;
        return b;
    };
    repos.blocks.insertMany({
        block("b1", early, p1.id, "work", "done"),
        block("b2", late, p1.id, "work", "planned"), // planned does not count
        block("b3", late, p2.id, "work", "skipped"),
        block("b4", late, p3.id, "habit", "done"),         // not a work block
        block("b5", deletedPlan, p2.id, "work", "active"), // a deleted plan still counts
        block("b6", deletedPlan, p1.id, "work", "done"),
    });
    // If b6 still counted, P1 would show 2024-03-09 instead of 2024-03-01.
    repos.blocks.remove("b6");

    // P1 keeps only b1, since b2 is planned and b6 is removed. P2 gets the date of b5, which is
    // later than that of b3. P3 has just a habit block, so it is absent from the map and does not
    // appear with an empty date.
    EXPECT_EQ(repos.projects.lastWorked(),
              (std::map<std::string, std::string>{{p1.id, "2024-03-01"}, {p2.id, "2024-03-09"}}));
}

// --- tasks ------------------------------------------------------------------------------------

TEST_F(RepositoriesTest, TaskSortOrderCountsPerScope) {
    const auto p1 = project("P1");
    const auto p2 = project("P2");
    // Tasks without a project form a scope of their own. The one-offs get 0 and 1, P1 gets 0, 1
    // and 2, and P2 starts again at 0, however the creations are mixed.
    EXPECT_EQ(repos.tasks.create({.title = "one-off a"}).sortOrder, 0);
    EXPECT_EQ(repos.tasks.create({.title = "p1 a", .projectId = p1.id}).sortOrder, 0);
    const auto removed = repos.tasks.create({.title = "p1 b", .projectId = p1.id});
    EXPECT_EQ(removed.sortOrder, 1);
    repos.tasks.remove(removed.id);
    // The removed task held 1 and still counts, so the next task in P1 gets 2.
    EXPECT_EQ(repos.tasks.create({.title = "p1 c", .projectId = p1.id}).sortOrder, 2);
    EXPECT_EQ(repos.tasks.create({.title = "one-off b"}).sortOrder, 1);
    EXPECT_EQ(repos.tasks.create({.title = "p2 a", .projectId = p2.id}).sortOrder, 0);
}

TEST_F(RepositoriesTest, TaskCreateStoresItsChoices) {
    const auto t = repos.tasks.create(
        {.title = "Call the bank", .urgency = "today", .dueDate = "2024-03-16", .size = "block"});
    const auto stored = repos.tasks.listAll();
    // Stops the test here if the list is empty, because the next line reads its first element.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], t);
    EXPECT_EQ(t.projectId, std::nullopt);
    EXPECT_FALSE(t.done);
}

TEST_F(RepositoriesTest, TickingATaskSetsAndClearsDoneAt) {
    const auto t = repos.tasks.create({.title = "Tick me"});

    advance(1000);
    repos.tasks.update(t.id, {{"done", true}});
    auto row = taskRow(t.id);
    // The patch carries a bool, while the column holds the integer 1 or 0.
    EXPECT_EQ(row.at("done"), DbValue{std::int64_t{1}});
    EXPECT_EQ(row.at("done_at"), DbValue{clock});
    EXPECT_EQ(row.at("updated_at"), DbValue{clock});

    // Copies the time of the tick, because clock itself moves on before the comparison below.
    const auto tickedAt = clock;
    advance(1000);
    repos.tasks.update(t.id, {{"title", "Renamed"}});
    // A patch without done must not stamp done_at again, or a rename would make an old tick look
    // new.
    EXPECT_EQ(taskRow(t.id).at("done_at"), DbValue{tickedAt});

    advance(1000);
    // The time of the tick follows from done alone: the 5 sent along as doneAt is ignored, and
    // clearing done sets the column to null.
    repos.tasks.update(t.id, {{"done", false}, {"doneAt", std::int64_t{5}}});
    row = taskRow(t.id);
    EXPECT_EQ(row.at("done"), DbValue{std::int64_t{0}});
    EXPECT_EQ(row.at("done_at"), DbValue{nullptr});
}

TEST_F(RepositoriesTest, TaskProjectCannotChange) {
    const auto p = project("P");
    const auto t = repos.tasks.create({.title = "Mine", .projectId = p.id});
    // The patch asks for the task to leave its project. The field has no effect, so the task is
    // still listed under P.
    repos.tasks.update(t.id, {{"projectId", nullptr}});
    EXPECT_EQ(repos.tasks.listByProject(p.id).size(), 1u);
}

TEST_F(RepositoriesTest, OneOffListKeepsOpenAndTodaysTicks) {
    gw::testing::setTimeZone("UTC");
    const auto today = startOfDay("2024-03-15");
    const auto p = project("P");
    const auto openOld = repos.tasks.create({.title = "open from last year"});
    db.execute("UPDATE tasks SET created_at = ? WHERE id = ?", {today - 365 * DAY_MS, openOld.id});
    const auto yesterday = repos.tasks.create({.title = "ticked yesterday"});
    const auto tickedToday = repos.tasks.create({.title = "ticked today"});
    const auto removed = repos.tasks.create({.title = "removed"});
    repos.tasks.create({.title = "project task", .projectId = p.id});
    repos.tasks.remove(removed.id);

    clock = today - 1;
    repos.tasks.update(yesterday.id, {{"done", true}});
    clock = today;
    repos.tasks.update(tickedToday.id, {{"done", true}});

    std::vector<std::string> titles;
    for (const auto& t : repos.tasks.listOneOff(today)) {
        titles.push_back(t.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"open from last year", "ticked today"}));
}

TEST_F(RepositoriesTest, ReorderStaysInItsScope) {
    const auto p = project("P");
    const auto a = repos.tasks.create({.title = "a"});
    const auto b = repos.tasks.create({.title = "b"});
    const auto c = repos.tasks.create({.title = "c"});
    const auto mine = repos.tasks.create({.title = "project", .projectId = p.id});

    // The list names a task of another scope on purpose. Orders are the positions in the given
    // list: c gets 0, a gets 2 and b gets 3. Position 1 belongs to the project task, which is
    // skipped and keeps its own order 0.
    repos.tasks.reorder(std::nullopt, {c.id, mine.id, a.id, b.id});
    std::vector<std::string> titles;
    // No task here is ticked, so the cutoff of 0 has no influence on the list.
    for (const auto& t : repos.tasks.listOneOff(0)) {
        titles.push_back(t.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(repos.tasks.listByProject(p.id)[0].sortOrder, 0);

    // The same rule the other way round: the project task takes its position 1, and the one-off a
    // keeps the 2 it got above.
    repos.tasks.reorder(p.id, {a.id, mine.id});
    EXPECT_EQ(repos.tasks.listByProject(p.id)[0].sortOrder, 1);
    EXPECT_EQ(taskRow(a.id).at("sort_order"), DbValue{std::int64_t{2}});
}

TEST_F(RepositoriesTest, ListAllIsEveryLiveTaskByCreation) {
    const auto p = project("P");
    repos.tasks.create({.title = "first", .projectId = p.id});
    // Sets the creation times one millisecond apart, so the expected order does not rest on equal
    // times.
    advance(1);
    const auto gone = repos.tasks.create({.title = "gone"});
    advance(1);
    repos.tasks.create({.title = "third"});
    repos.tasks.remove(gone.id);
    const auto all = repos.tasks.listAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].title, "first");
    EXPECT_EQ(all[1].title, "third");
}

// --- habits and their logs ----------------------------------------------------------------------

TEST_F(RepositoriesTest, HabitClockTimeIsStoredOnlyForFixedHabits) {
    const auto floating = repos.habits.create(
        {.name = "Water", .type = "floating", .fixedTime = "10:00", .defaultMinutes = 2});
    const auto fixed = repos.habits.create(
        {.name = "Walk", .type = "fixed", .fixedTime = "12:30", .defaultMinutes = 15});
    EXPECT_TRUE(floating.active);
    // The 10:00 given for the floating habit is dropped on the way to storage, while the fixed
    // habit comes back with its time intact.
    EXPECT_EQ(repos.habits.get(floating.id)->fixedTime, std::nullopt);
    EXPECT_EQ(repos.habits.get(fixed.id), fixed);
}

TEST_F(RepositoriesTest, HabitListLeavesOutPausedUnlessAsked) {
    const auto walk = repos.habits.create({.name = "Walk", .defaultMinutes = 10});
    advance(1);
    const auto water = repos.habits.create({.name = "Water", .defaultMinutes = 2});
    advance(1);
    const auto gone = repos.habits.create({.name = "Gone", .defaultMinutes = 2});
    repos.habits.update(walk.id, {{"active", false}});
    repos.habits.remove(gone.id);
    // Walk is paused and Gone is removed, so Water alone is left. Passing true brings back the
    // paused habit but not the removed one.
    EXPECT_EQ(repos.habits.list().size(), 1u);
    const auto all = repos.habits.list(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, walk.id);
    EXPECT_FALSE(all[0].active);
    EXPECT_EQ(all[1].id, water.id);
}

TEST_F(RepositoriesTest, HabitLogSetChangesTheDaysOneLiveRow) {
    const auto h = repos.habits.create({.name = "Walk", .defaultMinutes = 10});
    const auto first = repos.habitLogs.set(h.id, "2024-03-15", "tiny");
    advance(1000);
    const auto second = repos.habitLogs.set(h.id, "2024-03-15", "full");
    // A second result for the same habit and date changes the existing row: the id and createdAt
    // stay, while the result and updatedAt are new.
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.result, "full");
    EXPECT_EQ(second.updatedAt, clock);
    EXPECT_EQ(second.createdAt, first.createdAt);

    repos.habitLogs.clear(h.id, "2024-03-15");
    EXPECT_TRUE(repos.habitLogs.listRange("2024-03-15", "2024-03-15").empty());
    const auto third = repos.habitLogs.set(h.id, "2024-03-15", "skipped");
    // A cleared log is not brought back. Setting the date again makes a new row, so the raw count
    // is 2, while the range shows just the new one.
    EXPECT_NE(third.id, first.id);
    EXPECT_EQ(db.select("SELECT COUNT(*) AS n FROM habit_logs")[0].at("n"),
              DbValue{std::int64_t{2}});
    EXPECT_EQ(repos.habitLogs.listRange("2024-03-15", "2024-03-15"), std::vector<HabitLog>{third});
}

TEST_F(RepositoriesTest, HabitLogRangeIncludesBothEnds) {
    const auto h = repos.habits.create({.name = "Walk", .defaultMinutes = 10});
    // The range asked for is March. As 2024 is a leap year, 2024-02-29 is the day just before it
    // and 2024-04-01 the day just after, so an end that is off by one day shows.
    for (const char* date :
         {"2024-02-29", "2024-03-01", "2024-03-15", "2024-03-31", "2024-04-01"}) {
        repos.habitLogs.set(h.id, date, "full");
    }
    std::vector<std::string> dates;
    for (const auto& log : repos.habitLogs.listRange("2024-03-01", "2024-03-31")) {
        dates.push_back(log.date);
    }
    EXPECT_EQ(dates, (std::vector<std::string>{"2024-03-01", "2024-03-15", "2024-03-31"}));
}

// --- day plans --------------------------------------------------------------------------------

TEST_F(RepositoriesTest, UpsertKeepsThePlansOwnFields) {
    const auto created = repos.dayPlans.upsert("2024-03-15", "low", {"p1"});
    repos.dayPlans.setReflection(created.id, "Slow, but steady");
    repos.dayPlans.setSession(created.id, testing::kStartMs + 5, 90);
    advance(1000);

    // A date that already has a plan keeps its row. The energy level and focus projects are
    // replaced, not merged, while the reflection and the session set above survive.
    const auto updated = repos.dayPlans.upsert("2024-03-15", "high", {"p2", "p3"});
    EXPECT_EQ(updated.id, created.id);
    EXPECT_EQ(updated.energyLevel, "high");
    EXPECT_EQ(updated.focusProjectIds, (std::vector<std::string>{"p2", "p3"}));
    EXPECT_EQ(updated.reflection, "Slow, but steady");
    EXPECT_EQ(updated.sessionStartedAt, testing::kStartMs + 5);
    EXPECT_EQ(updated.sessionMinutes, 90);
    EXPECT_EQ(updated.updatedAt, clock);
    EXPECT_EQ(repos.dayPlans.getByDate("2024-03-15"), updated);
}

TEST_F(RepositoriesTest, DayPlanListIsNewestFirstAndLiveOnly) {
    // The dates go in out of order, so newest first can't come from the order of insertion.
    for (const char* date : {"2024-03-02", "2024-03-04", "2024-03-01", "2024-03-03"}) {
        repos.dayPlans.upsert(date, "medium", {});
    }
    const auto removed = *repos.dayPlans.getByDate("2024-03-04");
    db.execute("UPDATE day_plans SET deleted_at = 1 WHERE id = ?", {removed.id});
    EXPECT_EQ(repos.dayPlans.getByDate("2024-03-04"), std::nullopt);
    // Deletion hides the plan from the lookup by date, but it can still be read by id.
    EXPECT_TRUE(repos.dayPlans.get(removed.id));

    std::vector<std::string> dates;
    for (const auto& plan : repos.dayPlans.list(2)) {
        dates.push_back(plan.date);
    }
    // The deleted 2024-03-04 must not use up one of the two places, so the limit applies to live
    // plans.
    EXPECT_EQ(dates, (std::vector<std::string>{"2024-03-03", "2024-03-02"}));
    EXPECT_EQ(repos.dayPlans.list().size(), 3u);
}

} // namespace
} // namespace gw
