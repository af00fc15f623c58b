/*
 * Walks through the ordinary actions on habits, projects, blocks, tasks, parked thoughts and the
 * end of the day, and checks the state, the stored rows, the events and the chimes they leave. One
 * project and two habits are seeded through the repositories before init, so the store loads them
 * and the event log starts empty. The habits also matter to the block tests, because the store
 * puts them between work blocks as transitions. Those tests compare whole days through shape(),
 * which turns the blocks into short names.
 */
#include "store_fixture.h"

#include "core/block_rules.h"

namespace gw::test {
namespace {

class StoreRecords : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        alpha = addProject("Alpha");
        walk = addHabit("Walk", 10);
        stretch = addHabit("Stretch", 5);
        store->init();
    }

    // kind/label/habit name of each live block, in order, for compact comparisons.
    std::vector<std::string> shape() const {
        std::vector<std::string> out;
        for (const auto& block : state().blocks) {
            // The first match names the block: habit, then label, then task. The status follows
            // unless it is planned, so a skipped work block reads work/skipped and a waiting one
            // labelled tasks reads work:tasks.
            std::string name = block.kind;
            if (block.habitId == walk.id) {
                name = "Walk";
            } else if (block.habitId == stretch.id) {
                name = "Stretch";
            } else if (!block.label.empty()) {
                name += ":" + block.label;
            } else if (block.taskId) {
                name += ":task";
            }
            out.push_back(name + (block.status == "planned" ? "" : "/" + block.status));
        }
        return out;
    }

    NewBlock work(std::int64_t minutes, std::string label = "") const {
        NewBlock block;
        block.kind = "work";
        block.label = std::move(label);
        block.minutes = minutes;
        return block;
    }

    Project alpha;
    Habit walk;
    Habit stretch;
};

TEST_F(StoreRecords, HabitLoggedTinyThenFullKeepsOneLogAndTwoEvents) {
    store->logHabit(walk.id, "tiny");
    EXPECT_EQ(state().moment->pose, "nod");
    EXPECT_EQ(state().moment->text, "tiny");
    // Replaces the day's log instead of adding one, while the events keep both results. Each of
    // the two plays a chime.
    store->logHabit(walk.id, "full");
    EXPECT_EQ(state().moment->text, "habitDone");
    EXPECT_EQ(audio.played, 2);

    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"habit_done_tiny", "habit_done_full"}));
    EXPECT_EQ(lastEvent().payload, (EventPayload{{"habitId", walk.id}, {"date", "2024-03-04"}}));
    ASSERT_EQ(state().habitLogs.size(), 1u);
    EXPECT_EQ(state().habitLogs[0].result, "full");
    EXPECT_EQ(repos->habitLogs.listRange("2024-03-04", "2024-03-04"), state().habitLogs);

    // Undo removes the log silently; skipping logs but plays nothing.
    store->clearHabit(walk.id);
    EXPECT_TRUE(state().habitLogs.empty());
    store->logHabit(walk.id, "skipped");
    EXPECT_EQ(lastEvent().type, "habit_skipped");
    EXPECT_EQ(audio.played, 2);
    // The two events from before plus the skip; clearing the log added none.
    EXPECT_EQ(events().size(), 3u);
}

TEST_F(StoreRecords, HabitLogsReachBackToTheMonthStartOrTwoDays) {
    struct Case {
        std::string today;
        std::string logged;
        bool loaded;
    };
    // Loading starts at the first of the month or two days back, whichever is earlier, and ends
    // today. On March 4 that is March 1, so February 29 is left out. On March 1 two days back is
    // February 28, as 2024 is a leap year, so February 27 is left out.
    const std::vector<Case> cases = {
        {"2024-03-04", "2024-03-01", true},  {"2024-03-04", "2024-02-29", false},
        {"2024-03-01", "2024-02-28", true},  {"2024-03-01", "2024-02-27", false},
        {"2024-03-04", "2024-03-05", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today + " " + c.logged);
        repos->habitLogs.set(stretch.id, c.logged, "full");
        clock = at(c.today, "10:00");
        store->loadDay();
        EXPECT_EQ(!state().habitLogs.empty(), c.loaded);
        // The check only asks whether there are logs at all, so each case has to clean up its own.
        repos->habitLogs.clear(stretch.id, c.logged);
    }
}

TEST_F(StoreRecords, HabitsAreCreatedChangedAndRemoved) {
    HabitFields fields;
    fields.name = "Read";
    fields.type = "fixed";
    fields.fixedTime = "20:00";
    fields.defaultMinutes = 15;
    const Habit read = store->createHabit(fields);
    EXPECT_EQ(state().habits.back(), read);
    EXPECT_EQ(read.fixedTime, "20:00");

    HabitChanges pause;
    pause.active = false;
    pause.name = "Read a page";
    store->updateHabit(read.id, pause);
    EXPECT_FALSE(state().habits.back().active);
    EXPECT_EQ(state().habits.back().name, "Read a page");
    EXPECT_EQ(repos->habits.get(read.id)->name, "Read a page");

    store->removeHabit(read.id);
    EXPECT_EQ(state().habits.size(), 2u);
    // The row stays in the table and is only marked as deleted, so it can still be read by id.
    EXPECT_TRUE(repos->habits.get(read.id)->deletedAt);
    EXPECT_TRUE(eventTypes().empty());
}

TEST_F(StoreRecords, ProjectsAndBreadcrumbs) {
    const Project made = store->createProject(NewProject{"Beta", "#00AA00", "📚", "", 2});
    EXPECT_EQ(state().projects.back(), made);
    EXPECT_EQ(made.sortOrder, 1);

    ProjectChanges rename;
    rename.name = "Beta 2";
    rename.rotationWeight = 0.5;
    // Moves the clock away from the creation time, so that updatedAt shows it was written anew.
    advance(1);
    store->updateProject(made.id, rename);
    EXPECT_EQ(state().projects.back().name, "Beta 2");
    EXPECT_EQ(state().projects.back().updatedAt, clock);
    EXPECT_EQ(*repos->projects.get(made.id), state().projects.back());

    store->archiveProject(made.id, true);
    EXPECT_EQ(state().projects.back().status, "archived");
    EXPECT_EQ(repos->projects.get(made.id)->status, "archived");
    store->archiveProject(made.id, false);
    EXPECT_EQ(state().projects.back().status, "active");

    store->saveBreadcrumb(alpha.id, "  draft the outline ");
    EXPECT_EQ(state().projects.front().nextStep, "draft the outline");
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"breadcrumb_saved"}));
    // Blank text clears the note but is not logged, so the event count stays at one.
    store->saveBreadcrumb(alpha.id, "   ");
    EXPECT_EQ(repos->projects.get(alpha.id)->nextStep, "");
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(StoreRecords, AddingBlocksCreatesThePlanAndPutsTransitionsBetweenWork) {
    // With no plan for today yet, the first block makes one, and that is the single event this
    // test sees: adding blocks is not logged.
    store->addBlock(work(40));
    ASSERT_TRUE(state().plan);
    EXPECT_EQ(state().plan->energyLevel, "medium");
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"plan_created"}));
    EXPECT_EQ(lastEvent().payload, (EventPayload{{"planId", state().plan->id}, {"quick", true}}));
    EXPECT_EQ(state().blocks.front().projectId, alpha.id);
    EXPECT_EQ(state().blocks.front().plannedStart, clock);

    // Two work blocks in a row get a habit put between them. The unlabelled block was given Alpha
    // as its project; this one, labelled tasks, gets none.
    store->addBlock(work(25, "tasks"));
    EXPECT_EQ(shape(), (std::vector<std::string>{"work", "Walk", "work:tasks"}));
    EXPECT_FALSE(state().blocks.back().projectId);

    NewBlock pause;
    pause.kind = "break";
    pause.label = "break";
    pause.minutes = 5;
    store->addBlock(pause);
    store->addBlock(work(40));
    // A break already separates the last two work blocks.
    EXPECT_EQ(shape(),
              (std::vector<std::string>{"work", "Walk", "work:tasks", "break:break", "work"}));
    // Back to back from now, numbered in order, stored as shown.
    std::int64_t cursor = clock;
    // Each block must start where the one before ends: the first at 09:00 lasts 40 minutes, so the
    // second starts at 09:40. Comparing with the stored block catches times that were updated in
    // the state alone.
    for (std::size_t i = 0; i < state().blocks.size(); ++i) {
        const Block& block = state().blocks[i];
        EXPECT_EQ(block.sortOrder, static_cast<std::int64_t>(i));
        EXPECT_EQ(block.plannedStart, cursor);
        EXPECT_EQ(storedBlock(block.id), block);
        cursor += block.plannedMinutes * MINUTE_MS;
    }
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(StoreRecords, MovingBlocksSwapsNeighboursAndLeavesTheEdgesAlone) {
    store->addBlock(work(40));
    store->addBlock(work(30));
    const auto ids = [&] {
        std::vector<std::string> out;
        for (const auto& block : state().blocks) {
            out.push_back(block.id);
        }
        return out;
    };
    const auto original = ids();
    // The first cannot go up, the last cannot go down, and an unknown id is ignored.
    store->moveBlock(original[0], -1);
    store->moveBlock(original[2], +1);
    store->moveBlock("unknown", +1);
    EXPECT_EQ(ids(), original);

    // The start times are worked out again after a swap, so the new first block starts now.
    store->moveBlock(original[0], +1);
    EXPECT_EQ(ids(), (std::vector<std::string>{original[1], original[0], original[2]}));
    EXPECT_EQ(state().blocks.front().plannedStart, clock);
    EXPECT_TRUE(eventTypesFrom(1).empty());
}

TEST_F(StoreRecords, SkippingAndRemovingWaitingBlocks) {
    store->addBlock(work(40));
    store->addBlock(work(30));
    const std::string first = state().blocks[0].id;
    const std::string walkBlock = state().blocks[1].id;

    // A skipped block stays in the day with zero minutes; a removed one, further down, leaves the
    // state and keeps a row marked deleted.
    store->skipPlanned(first);
    EXPECT_EQ(lastEvent().payload, (EventPayload{{"blockId", first}, {"planned", true}}));
    EXPECT_EQ(storedBlock(first).status, "skipped");
    EXPECT_EQ(storedBlock(first).actualMinutes, 0);
    // The waiting blocks move up to now.
    EXPECT_EQ(pendingBlocks(state().blocks).front().plannedStart, clock);

    store->removeBlock(walkBlock);
    EXPECT_EQ(shape(), (std::vector<std::string>{"work/skipped", "work"}));
    EXPECT_TRUE(storedBlock(walkBlock).deletedAt);

    // This last block still waits, so its project can be taken away; for a running one the same
    // call does nothing.
    store->setBlockProject(state().blocks.back().id, std::nullopt);
    EXPECT_FALSE(state().blocks.back().projectId);
}

TEST_F(StoreRecords, TasksAreCreatedTickedAndLetGo) {
    NewTask input;
    input.title = "  post the letter ";
    input.urgency = "today";
    input.dueDate = "2024-03-05";
    const Task task = store->createTask(input);
    EXPECT_EQ(task.title, "post the letter");
    EXPECT_EQ(lastEvent().payload,
              (EventPayload{
                  {"taskId", task.id}, {"urgency", "today"}, {"size", "quick"}, {"due", true}}));
    ASSERT_EQ(state().tasks.size(), 1u);

    store->setTaskDone(task.id, true);
    EXPECT_TRUE(state().tasks[0].done);
    EXPECT_EQ(state().tasks[0].doneAt, clock);
    EXPECT_EQ(state().moment->text, "taskDone");
    EXPECT_EQ(audio.played, 1);
    store->setTaskDone(task.id, false);
    EXPECT_FALSE(state().tasks[0].done);
    EXPECT_EQ(eventTypes(),
              (std::vector<std::string>{"task_created", "task_done", "task_reopened"}));

    TaskChanges later;
    later.urgency = "later";
    // The due date is an optional inside an optional. Assigning nullopt would leave the outer one
    // empty, which means no change; emplace fills it with an empty date, which clears the stored
    // one.
    later.dueDate.emplace(std::nullopt);
    store->updateTask(task.id, later);
    EXPECT_EQ(state().tasks[0].urgency, "later");
    EXPECT_FALSE(state().tasks[0].dueDate);

    store->letGoTask(task.id);
    EXPECT_TRUE(state().tasks.empty());
    EXPECT_EQ(lastEvent().type, "task_let_go");
}

TEST_F(StoreRecords, MovingTasksSwapsTheirPlaces) {
    std::vector<std::string> ids;
    for (const char* title : {"a", "b", "c"}) {
        ids.push_back(store->createTask(task(title)).id);
    }
    // A swap, not an insertion: a, b, c becomes c, b, a, where moving c in front would give c, a,
    // b.
    store->moveTask(ids[2], ids[0]);
    std::vector<std::string> titles;
    for (const auto& task : state().tasks) {
        titles.push_back(task.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"c", "b", "a"}));
    store->moveTask(ids[0], "unknown");
    EXPECT_EQ(state().tasks.front().title, "c");
}

TEST_F(StoreRecords, DoItNextReusesAWaitingQuickTasksBlock) {
    // The qualified name is needed because the variable task already hides the helper in its own
    // initialiser.
    const Task task = store->createTask(StoreTest::task("email Sam"));
    store->addBlock(work(40));
    store->addBlock(work(25, "tasks"));
    const std::string tasksBlock = state().blocks.back().id;
    ASSERT_EQ(shape(), (std::vector<std::string>{"work", "Walk", "work:tasks"}));

    // The waiting tasks block moves to the front and keeps its id. That puts it next to the
    // 40-minute block, so Stretch goes in between, and the old Walk stays at the end.
    store->doTaskNext(task.id);
    EXPECT_EQ(shape(), (std::vector<std::string>{"work:tasks", "Stretch", "work", "Walk"}));
    EXPECT_EQ(state().blocks.front().id, tasksBlock);
    EXPECT_EQ(state().blocks.front().plannedStart, clock);
    EXPECT_EQ(state().tasks[0].urgency, "today");
    for (const auto& block : state().blocks) {
        EXPECT_EQ(storedBlock(block.id), block);
    }
    // Doing it next is not logged.
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"task_created", "plan_created"}));
}

TEST_F(StoreRecords, DoItNextMakesABlockForABigTaskAfterAWorkBlock) {
    store->startSession(60, false);
    advance(20);
    store->finishActive("completed");
    // The size "block" gives the task a block of its own, linked by taskId, instead of a place in
    // a shared tasks block.
    const Task task = store->createTask(StoreTest::task("write the report", "later", "block"));

    store->doTaskNext(task.id);
    // The last finished block was work, so a transition goes first.
    const auto waiting = pendingBlocks(state().blocks);
    ASSERT_GE(waiting.size(), 2u);
    EXPECT_NE(waiting[0].kind, "work");
    EXPECT_EQ(waiting[1].taskId, task.id);
    EXPECT_EQ(waiting[1].plannedMinutes, 40);
    EXPECT_EQ(state().tasks[0].urgency, "today");
    EXPECT_EQ(waiting[0].plannedStart, clock);
}

TEST_F(StoreRecords, ParkingMovesToProjectsAndTasks) {
    store->capture("   ");
    EXPECT_EQ(state().parkingOpen, 0);
    EXPECT_EQ(audio.played, 0);
    EXPECT_TRUE(eventTypes().empty());

    store->capture(" idea for the logo ", alpha.id);
    // Open thoughts are listed newest first, so the captures need different times; items[2] is
    // then the first one captured.
    advance(1);
    store->capture("renew passport");
    advance(1);
    store->capture("nothing much");
    EXPECT_EQ(state().parkingOpen, 3);
    EXPECT_EQ(audio.played, 3);
    EXPECT_EQ(events()[0].payload["tagged"], true);
    EXPECT_EQ(events()[1].payload["tagged"], false);
    const auto items = repos->parking.list("open");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].text, "idea for the logo");

    // The task goes to the project and not into the state's task list, which is still to hold just
    // one task further down.
    store->moveParkingToProject(items[2].id, alpha.id, items[2].text);
    const auto projectTasks = repos->tasks.listByProject(alpha.id);
    ASSERT_EQ(projectTasks.size(), 1u);
    EXPECT_EQ(projectTasks[0].title, "idea for the logo");
    EXPECT_EQ(lastEvent().payload,
              (EventPayload{{"itemId", items[2].id}, {"projectId", alpha.id}}));
    EXPECT_EQ(state().parkingOpen, 2);

    store->moveParkingToTasks(items[1].id, items[1].text);
    // Skips the three captures. Moving to a project logs one event; moving to the task list also
    // logs the new task.
    EXPECT_EQ(eventTypesFrom(3),
              (std::vector<std::string>{"parking_moved", "task_created", "parking_moved"}));
    ASSERT_EQ(state().tasks.size(), 1u);
    EXPECT_EQ(state().tasks[0].title, "renew passport");

    store->dismissParking(items[0].id);
    EXPECT_EQ(lastEvent().type, "parking_dismissed");
    EXPECT_EQ(state().parkingOpen, 0);
    EXPECT_TRUE(repos->parking.list("open").empty());
}

TEST_F(StoreRecords, ClosingTheDayLeadsTomorrowsFocus) {
    // Gamma is added last, so it only comes first the next day because the day was closed with it.
    const Project beta = addProject("Beta");
    const Project gamma = addProject("Gamma");
    store->reload();
    store->saveBreadcrumb(gamma.id, "fix the tests");

    // The same first step as the note: no new breadcrumb.
    store->closeDay(gamma.id, " fix the tests ");
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"breadcrumb_saved", "day_closed"}));
    EXPECT_EQ(lastEvent().payload,
              (EventPayload{
                  {"date", "2024-03-04"}, {"tomorrow", "2024-03-05"}, {"projectId", gamma.id}}));
    EXPECT_TRUE(state().dayClose.closedToday);
    EXPECT_EQ(state().moment->text, "dayClosed");

    // A changed step becomes the note, logged before the close.
    store->closeDay(gamma.id, "ship it");
    EXPECT_EQ(eventTypesFrom(2), (std::vector<std::string>{"breadcrumb_saved", "day_closed"}));
    EXPECT_EQ(repos->projects.get(gamma.id)->nextStep, "ship it");

    clock = at("2024-03-05", "08:30");
    store->loadDay();
    // The closing belonged to the day before, so the new day is open again and starts with the
    // chosen project.
    EXPECT_FALSE(state().dayClose.closedToday);
    EXPECT_EQ(state().dayClose.startWith, gamma.id);
    EXPECT_EQ(store->suggestFocus().front(), gamma.id);
    (void)beta;
}

TEST_F(StoreRecords, ReflectionNeedsAPlan) {
    store->setReflection("good day");
    EXPECT_TRUE(eventTypes().empty());
    // Creates the plan that the first call lacked; without one the text is dropped with no event.
    store->addBlock(work(40));
    store->setReflection("good day");
    EXPECT_EQ(state().plan->reflection, "good day");
    EXPECT_EQ(repos->dayPlans.get(state().plan->id)->reflection, "good day");
    EXPECT_EQ(lastEvent().payload, (EventPayload{{"planId", state().plan->id}}));
}

} // namespace
} // namespace gw::test
