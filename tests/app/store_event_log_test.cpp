/*
 * Calls the event log's append methods directly, with no action of the store in between, and
 * checks what each one writes. A table pairs every call with the type and payload it must give;
 * one loop runs the calls in turn and compares both the returned record and the last one read back
 * from the database. The methods take plain ids or a filled Block or Task, so no such rows need to
 * exist.
 */
#include "store_fixture.h"

#include "app/event_log.h"

namespace gw::test {
namespace {

using StoreEventLog = StoreTest;

TEST_F(StoreEventLog, EveryTypeWithItsPayload) {
    const EventLog log(repos->events);
    // The project stays unset, which is why blockFields below has a null for it.
    Block block;
    block.id = "b1";
    block.kind = "habit";
    block.habitId = "h1";
    Task task;
    task.id = "t1";
    task.urgency = "today";
    task.size = "block";
    // Only the presence of the date reaches the event: the payload has due as true, not the day
    // itself.
    task.dueDate = "2024-03-05";

    // The call is wrapped in a function so that it runs in the loop, after the clock has moved,
    // and not while the table is built.
    struct Case {
        std::function<EventRecord()> append;
        std::string type;
        EventPayload payload; // in the order the fields are written
    };
    const EventPayload blockFields = {
        {"blockId", "b1"}, {"kind", "habit"}, {"projectId", nullptr}, {"habitId", "h1"}};
    // Takes the base by value, so blockFields stays as it is for the next case. With lateByMs 1200
    // the result has the four block fields and that one.
    const auto with = [](EventPayload base, const EventPayload& more) {
        base.update(more);
        return base;
    };
    // Absent values come out in two ways. A project that is not set is written as null, as in
    // dayClosed, while starter and minutes are left out of blockStarted without a minute count,
    // and captured is left out unless it is true. Some methods choose the type from an argument:
    // planSaved gives plan_created for true and plan_updated for false, and habitLogged turns
    // "tiny" into habit_done_tiny but "skipped" into habit_skipped. The lambdas capture by
    // reference, so log, block and task must outlive the loop.
    const std::vector<Case> cases = {
        {[&] { return log.planCreatedQuick("p1"); },
         "plan_created",
         {{"planId", "p1"}, {"quick", true}}},
        {[&] { return log.planSaved(true, "p1", "low", 3); },
         "plan_created",
         {{"planId", "p1"}, {"energy", "low"}, {"blocks", 3}}},
        {[&] { return log.planSaved(false, "p1", "high", 2); },
         "plan_updated",
         {{"planId", "p1"}, {"energy", "high"}, {"blocks", 2}}},
        {[&] { return log.sessionPlanned("p1", 90, 4); },
         "session_planned",
         {{"planId", "p1"}, {"minutes", 90}, {"blocks", 4}}},
        {[&] { return log.sessionContinued("p1", 45); },
         "session_continued",
         {{"planId", "p1"}, {"minutes", 45}}},
        {[&] { return log.blockStarted(block, 1200, std::nullopt); }, "block_started",
         with(blockFields, {{"lateByMs", 1200}})},
        {[&] { return log.blockStarted(block, 0, 5); }, "block_started",
         with(blockFields, {{"lateByMs", 0}, {"starter", true}, {"minutes", 5}})},
        {[&] { return log.blockPaused("b1"); }, "block_paused", {{"blockId", "b1"}}},
        {[&] { return log.blockResumed("b1"); }, "block_resumed", {{"blockId", "b1"}}},
        {[&] { return log.blockResumedFor("b1", 5); },
         "block_resumed",
         {{"blockId", "b1"}, {"starter", true}, {"minutes", 5}}},
        {[&] { return log.blockExtended("b1", 7.5, std::string("pr")); },
         "block_extended",
         {{"blockId", "b1"}, {"minutes", 7.5}, {"projectId", "pr"}}},
        {[&] { return log.blockExtended("b1", 15, std::nullopt); },
         "block_extended",
         {{"blockId", "b1"}, {"minutes", 15}, {"projectId", nullptr}}},
        {[&] { return log.blockFinished(false, block, 12); }, "block_completed",
         with(blockFields, {{"minutes", 12}})},
        {[&] { return log.blockFinished(true, block, 3); }, "block_skipped",
         with(blockFields, {{"minutes", 3}})},
        {[&] { return log.plannedBlockSkipped("b1"); },
         "block_skipped",
         {{"blockId", "b1"}, {"planned", true}}},
        {[&] { return log.breadcrumbSaved("pr"); }, "breadcrumb_saved", {{"projectId", "pr"}}},
        {[&] { return log.habitLogged("full", "h1", "2024-03-04"); },
         "habit_done_full",
         {{"habitId", "h1"}, {"date", "2024-03-04"}}},
        {[&] { return log.habitLogged("tiny", "h1", "2024-03-04"); },
         "habit_done_tiny",
         {{"habitId", "h1"}, {"date", "2024-03-04"}}},
        {[&] { return log.habitLogged("skipped", "h1", "2024-03-04"); },
         "habit_skipped",
         {{"habitId", "h1"}, {"date", "2024-03-04"}}},
        {[&] { return log.dayReflected("p1"); }, "day_reflected", {{"planId", "p1"}}},
        {[&] { return log.dayClosed("2024-03-04", "2024-03-05", std::nullopt); },
         "day_closed",
         {{"date", "2024-03-04"}, {"tomorrow", "2024-03-05"}, {"projectId", nullptr}}},
        {[&] { return log.taskCreated(task); },
         "task_created",
         {{"taskId", "t1"}, {"urgency", "today"}, {"size", "block"}, {"due", true}}},
        {[&] { return log.taskCreated(Task{}, true); },
         "task_created",
         {{"taskId", ""},
          {"urgency", "soon"},
          {"size", "quick"},
          {"due", false},
          {"captured", true}}},
        {[&] { return log.taskDoneChanged("t1", true); }, "task_done", {{"taskId", "t1"}}},
        {[&] { return log.taskDoneChanged("t1", false); }, "task_reopened", {{"taskId", "t1"}}},
        {[&] { return log.taskLetGo("t1"); }, "task_let_go", {{"taskId", "t1"}}},
        {[&] { return log.parkingCaptured("i1", false); },
         "parking_captured",
         {{"itemId", "i1"}, {"tagged", false}}},
        {[&] { return log.parkingMovedToTasks("i1"); },
         "parking_moved",
         {{"itemId", "i1"}, {"toTasks", true}}},
        {[&] { return log.parkingMovedToProject("i1", "pr"); },
         "parking_moved",
         {{"itemId", "i1"}, {"projectId", "pr"}}},
        {[&] { return log.parkingDismissed("i1"); }, "parking_dismissed", {{"itemId", "i1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + c.payload.dump());
        // Gives each event a time of its own, so a timestamp kept from the last one would show.
        advance(1);
        const EventRecord appended = c.append();
        EXPECT_EQ(appended.type, c.type);
        EXPECT_EQ(appended.payload, c.payload);
        EXPECT_EQ(appended.timestamp, clock);
        const EventRecord stored = lastEvent();
        EXPECT_EQ(stored.type, c.type);
        EXPECT_EQ(stored.payload, c.payload);
        // As numbers 15 and 15.0 may compare equal; as text they differ.
        EXPECT_EQ(stored.payload.dump(), c.payload.dump()); // whole numbers stay integers
    }
}

} // namespace
} // namespace gw::test
