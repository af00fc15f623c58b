/*
 * Drives the store through focus sessions under a clock the tests move by hand, and compares the
 * outcome in memory, in the database rows and in the event log. startSession plans blocks and runs
 * the first; startBlock, togglePause, extend and finishActive then move the running block along,
 * while the waiting blocks shift with its bell. Because the steps share one clock and one store,
 * expected times and minutes follow from the clock moves made before them. Tests that care about
 * new events note the event count first and read from that index on.
 */
#include "store_fixture.h"

#include "core/block_rules.h"

namespace gw::test {
namespace {

class StoreSession : public StoreTest {
protected:
    // The projects and habits are written before init so that init loads them into the state; the
    // planner then has two habits, 10 and 5 minutes long, to place between work blocks.
    void SetUp() override {
        StoreTest::SetUp();
        alpha = addProject("Alpha");
        beta = addProject("Beta");
        walk = addHabit("Walk", 10);
        stretch = addHabit("Stretch", 5);
        store->init();
    }

    // Returns copies of the blocks still waiting, so a result kept in a variable does not follow
    // later store actions.
    std::vector<Block> pending() const { return pendingBlocks(state().blocks); }
    // Requires an active block, because the optional is dereferenced unchecked. The reference
    // points into the live state, so tests that need an earlier value copy the TimerState first.
    const TimerState& timer() const { return state().active->timer; }

    Project alpha;
    Project beta;
    Habit walk;
    Habit stretch;
};

TEST_F(StoreSession, WholeSessionFromPlanToDone) {
    store->startSession(120, false);

    // Work, Walk, work, Stretch fill the two hours exactly; the first block runs at once.
    ASSERT_EQ(state().blocks.size(), 4u);
    std::vector<std::pair<std::string, std::int64_t>> shape;
    for (const auto& block : state().blocks) {
        shape.emplace_back(block.kind, block.plannedMinutes);
    }
    EXPECT_EQ(shape, (std::vector<std::pair<std::string, std::int64_t>>{
                         {"work", 55}, {"habit", 10}, {"work", 50}, {"habit", 5}}));
    EXPECT_EQ(eventTypes(),
              (std::vector<std::string>{"plan_created", "session_planned", "block_started"}));
    EXPECT_EQ(events()[0].payload,
              (EventPayload{{"planId", state().plan->id}, {"energy", "medium"}, {"blocks", 4}}));
    EXPECT_EQ(events()[1].payload,
              (EventPayload{{"planId", state().plan->id}, {"minutes", 120}, {"blocks", 4}}));
    ASSERT_TRUE(state().active);
    // Copied because finishing the block clears state().active, while its id and project are still
    // needed to check the stored rows afterwards.
    const Block first = state().active->block;
    EXPECT_EQ(first.status, "active");
    EXPECT_EQ(storedBlock(first.id).status, "active");
    // The timer is stored with the block as well as held in memory, which is what lets a new store
    // pick up a running block.
    EXPECT_EQ(repos->blocks.getTimer(first.id), timer());
    EXPECT_EQ(lastEvent().payload["lateByMs"], 0);
    EXPECT_EQ(state().plan->sessionStartedAt, clock);

    // A five-minute pause moves the bell, and the waiting blocks with it.
    advance(10);
    store->togglePause();
    EXPECT_EQ(timer().status, TimerStatus::Paused);
    advance(5);
    store->togglePause();
    EXPECT_EQ(timer().pausedTotalMs, 5 * MINUTE_MS);
    // Index 3 skips the plan_created, session_planned and block_started events checked above.
    EXPECT_EQ(eventTypesFrom(3), (std::vector<std::string>{"block_paused", "block_resumed"}));
    // The 55-minute block began at 09:00, so its bell was due at 09:55; five paused minutes move
    // the bell, and the start of the next block, to 10:00.
    EXPECT_EQ(pending().front().plannedStart, at("2024-03-04", "10:00"));
    EXPECT_EQ(storedBlock(pending().front().id).plannedStart, at("2024-03-04", "10:00"));

    // At the bell: 15 + 15 + 5 minutes reach the 90-minute cap, then no more.
    clock = at("2024-03-04", "10:00");
    EXPECT_TRUE(store->extend());
    EXPECT_TRUE(store->extend());
    EXPECT_TRUE(store->extend());
    // A refused extension must leave no trace in the log, so the count is taken just before the
    // call that returns false.
    const std::size_t before = events().size();
    EXPECT_FALSE(store->extend());
    EXPECT_EQ(events().size(), before);
    std::vector<double> added;
    for (const auto& event : events()) {
        if (event.type == "block_extended") {
            added.push_back(event.payload["minutes"].get<double>());
        }
    }
    EXPECT_EQ(added, (std::vector<double>{15, 15, 5}));
    // The planned 55 minutes grow to 70, then 85, and the third step is cut from 15 to 5 to end at
    // 90.
    EXPECT_EQ(timerDurationMs(timer()), 90 * MINUTE_MS);

    // Wrapped up with a breadcrumb for the block's project.
    clock = at("2024-03-04", "10:35");
    const std::size_t wrapFrom = events().size();
    // The breadcrumb is trimmed before it is saved: the outer spaces passed here are gone from the
    // project's nextStep below.
    store->finishActive("completed", "  write the intro  ");
    EXPECT_EQ(eventTypesFrom(wrapFrom),
              (std::vector<std::string>{"block_completed", "breadcrumb_saved"}));
    // From 09:00 to 10:35 is 95 minutes on the clock; the 5 paused minutes are taken off, which
    // leaves 90.
    EXPECT_EQ(events()[wrapFrom].payload["minutes"], 90);
    const Block done = storedBlock(first.id);
    EXPECT_EQ(done.status, "done");
    EXPECT_EQ(done.actualMinutes, 90);
    EXPECT_EQ(done.actualEnd, clock);
    // A finished block keeps its row but loses its stored timer, so it can't be taken for a
    // running one.
    EXPECT_FALSE(repos->blocks.getTimer(first.id));
    EXPECT_FALSE(state().active);
    ASSERT_TRUE(state().lastFinished);
    EXPECT_EQ(state().lastFinished->status, "done");
    EXPECT_EQ(state().lastFinished->minutes, 90);
    EXPECT_EQ(repos->projects.get(*first.projectId)->nextStep, "write the intro");
    ASSERT_TRUE(state().moment);
    EXPECT_EQ(state().moment->text, "blockDone");
    EXPECT_EQ(state().moment->params["minutes"], 90);
    EXPECT_TRUE(state().moment->confetti);
    EXPECT_EQ(audio.played, 1);

    // The walk, logged in full from its block.
    store->startBlock();
    EXPECT_FALSE(state().lastFinished);
    EXPECT_EQ(state().active->block.habitId, walk.id);
    advance(10);
    // The third argument is the habit result. It adds a habit log and a second event after
    // block_completed, and the moment is then about the habit instead of the block.
    store->finishActive("completed", std::nullopt, "full");
    EXPECT_EQ(eventTypesFrom(events().size() - 2),
              (std::vector<std::string>{"block_completed", "habit_done_full"}));
    EXPECT_EQ(state().moment->text, "habitDone");
    ASSERT_EQ(state().habitLogs.size(), 1u);
    EXPECT_EQ(state().habitLogs[0].result, "full");

    // The second work block is skipped: no moment of its own.
    store->startBlock();
    // Each new moment gets a new key, so an unchanged key after the skip proves that no moment was
    // raised, even one with the same text.
    const auto momentKey = state().moment->key;
    advance(10);
    store->finishActive("skipped");
    EXPECT_EQ(lastEvent().type, "block_skipped");
    EXPECT_EQ(lastEvent().payload["minutes"], 10);
    EXPECT_EQ(state().moment->key, momentKey);

    // The last block rings; pressing Start finishes it as done and the session is over.
    store->startBlock();
    advance(5);
    const std::size_t lastFrom = events().size();
    // The five-minute block is exactly at its bell, so this call completes it. Nothing is waiting,
    // hence no block_started event follows and no block is active.
    store->startBlock();
    EXPECT_EQ(eventTypesFrom(lastFrom), (std::vector<std::string>{"block_completed"}));
    EXPECT_FALSE(state().active);
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(state().moment->text, "sessionDone");
    // The total holds just the first work block's 90 minutes: the 10 and 5 habit minutes and the
    // 10 minutes of the skipped work block are not added.
    EXPECT_EQ(state().moment->params, (nlohmann::json{{"minutes", 90}}));
}

TEST_F(StoreSession, OnlyFinishingTheLastBlockAsDoneEndsTheSessionWithAMoment) {
    // Pausing both habits keeps them out of the plan, so the block that runs is also the last one.
    HabitChanges pause;
    pause.active = false;
    store->updateHabit(walk.id, pause);
    store->updateHabit(stretch.id, pause);
    struct Case {
        std::string reason;
        std::optional<std::string> moment;
    };
    for (const auto& c : {Case{"completed", "sessionDone"}, Case{"skipped", std::nullopt}}) {
        SCOPED_TRACE(c.reason);
        // Without habits an hour is a single work block.
        store->startSession(60, false);
        // Guards the premise of the test: with a block still waiting, finishing this one would not
        // end the session.
        ASSERT_TRUE(pending().empty());
        advance(30);
        store->finishActive(c.reason);
        EXPECT_EQ(state().moment ? std::optional(state().moment->text) : std::nullopt, c.moment);
        // Clears the moment of the completed case; otherwise it could still be there when the
        // skipped case expects none.
        store->dismissMoment();
    }
}

TEST_F(StoreSession, DraftPutsTodaysTasksFirstAndLeavesOutHabitsDoneToday) {
    store->createTask(task("post the letter", "today"));
    // Even a tiny log counts as done for today, so Walk is missing from the draft although its id
    // is passed in.
    store->logHabit(walk.id, "tiny");
    const auto drafts = store->draftSession(60, "medium", {alpha.id}, {walk.id, stretch.id});
    // The three drafts are the tasks block, the Stretch habit and a work block on Alpha, in that
    // order.
    ASSERT_EQ(drafts.size(), 3u);
    EXPECT_EQ(drafts[0].label, "tasks");
    EXPECT_EQ(drafts[0].plannedMinutes, 25);
    EXPECT_EQ(drafts[0].plannedStart, clock);
    EXPECT_EQ(drafts[1].habitId, stretch.id);
    EXPECT_EQ(drafts[2].projectId, alpha.id);

    // While a block runs, the next session starts where it ends.
    store->startSession(60, false);
    advance(5);
    // The running block is 25 minutes long and 5 have passed, so the next session can start in 20.
    // The draft below must use the same start.
    EXPECT_EQ(store->sessionStart(), clock + 20 * MINUTE_MS);
    EXPECT_EQ(store->draftSession(30, "low", {}, {}).front().plannedStart, clock + 20 * MINUTE_MS);
}

TEST_F(StoreSession, StartingOverARunningBlockFinishesItByItsPhase) {
    struct Case {
        std::int64_t runMinutes;
        std::string status;
    };
    // The first block is planned for 55 minutes: 20 is before the bell and counts as skipped, 55
    // is exactly on it and already counts as done, and 70 is past it.
    for (const auto& c : {Case{20, "skipped"}, Case{55, "done"}, Case{70, "done"}}) {
        SCOPED_TRACE(c.runMinutes);
        store->startSession(120, false);
        // Both ids are read afresh in each pass, because a new session has new blocks and the pass
        // before leaves its second block running.
        const std::string first = state().active->block.id;
        const std::string next = pending().front().id;
        advance(c.runMinutes);
        store->startBlock();
        EXPECT_EQ(storedBlock(first).status, c.status);
        // Time past the bell is kept: the 70-minute case records 70, not the planned 55.
        EXPECT_EQ(storedBlock(first).actualMinutes, c.runMinutes);
        EXPECT_EQ(state().active->block.id, next);
    }
}

TEST_F(StoreSession, StarterRunWritesItsLengthAndHasNoWrapUp) {
    store->startSession(120, true);
    const Block& block = state().active->block;
    // The starter length replaces the planned length in both the state and the stored row, so
    // later reads of the block agree with its timer.
    EXPECT_EQ(block.plannedMinutes, 5);
    EXPECT_EQ(storedBlock(block.id).plannedMinutes, 5);
    EXPECT_EQ(timer().shortRun, true);
    EXPECT_EQ(lastEvent().payload["starter"], true);
    EXPECT_EQ(lastEvent().payload["minutes"], 5);
    // The rest of the session follows the five minutes.
    EXPECT_EQ(pending().front().plannedStart, clock + 5 * MINUTE_MS);
}

TEST_F(StoreSession, RunActiveForRingsAfterExactlyThatLong) {
    store->startSession(120, false);
    advance(12);
    store->togglePause();
    advance(3);
    // The block is paused 12 minutes in when this is called. It resumes and gets a new bell five
    // minutes from now, whatever was left of the original 55 minutes.
    store->runActiveFor(5);
    EXPECT_EQ(timer().status, TimerStatus::Running);
    EXPECT_EQ(timer().shortRun, true);
    EXPECT_EQ(lastEvent().type, "block_resumed");
    EXPECT_EQ(
        lastEvent().payload,
        (EventPayload{{"blockId", state().active->block.id}, {"starter", true}, {"minutes", 5}}));
    // The bell is computed by viewTimer from the timer, the clock and the settings, so the check
    // covers the 12 run minutes and the 3 paused ones as well.
    const auto view = viewTimer(timer(), clock, timerConfigFrom(state().settings));
    EXPECT_EQ(view.bellAt, clock + 5 * MINUTE_MS);
}

TEST_F(StoreSession, ContinuingAfterLunchMovesWaitingBlocksToNow) {
    store->startSession(120, false);
    // Finished at once, at 09:00, which leaves Walk, the second work block and Stretch waiting: 10
    // + 50 + 5 = 65 minutes.
    store->finishActive("completed");
    const auto waitingMinutes = [&] {
        std::int64_t total = 0;
        for (const auto& block : pending()) {
            total += block.plannedMinutes;
        }
        return total;
    };

    clock = at("2024-03-04", "14:00");
    EXPECT_FALSE(store->sessionLive());
    // Summed before continuing, because continueSession starts the first waiting block and so
    // takes it out of pending().
    const std::int64_t minutes = waitingMinutes();
    const std::size_t from = events().size();
    store->continueSession();

    EXPECT_EQ(eventTypesFrom(from),
              (std::vector<std::string>{"session_continued", "block_started"}));
    EXPECT_EQ(events()[from].payload,
              (EventPayload{{"planId", state().plan->id}, {"minutes", minutes}}));
    // The session start moves to the moment of continuing, and the plan's stored length becomes
    // the 65 minutes that were waiting.
    EXPECT_EQ(state().plan->sessionStartedAt, at("2024-03-04", "14:00"));
    EXPECT_EQ(repos->dayPlans.get(state().plan->id)->sessionMinutes, minutes);
    EXPECT_EQ(state().active->block.actualStart, clock);
    EXPECT_EQ(state().active->block.habitId, walk.id);
    // Walk runs from 14:00 to 14:10, so the work block must start at 14:10 and Stretch at 15:00,
    // each following the last without a gap.
    std::int64_t cursor = clock + 10 * MINUTE_MS;
    for (const auto& block : pending()) {
        EXPECT_EQ(block.plannedStart, cursor);
        EXPECT_EQ(storedBlock(block.id).plannedStart, cursor);
        cursor += block.plannedMinutes * MINUTE_MS;
    }
}

TEST_F(StoreSession, FixedHabitKeepsItsClockTimeWhenTheSessionContinues) {
    const Habit evening = addHabit("Evening", 15, "11:30");
    // The habit was written after init, so the store has to read the rows again before the planner
    // can use it.
    store->reload();
    store->startSession(180, false);
    // Looks the block up on each call, since the state changes between the checks. ADD_FAILURE is
    // used because an ASSERT can't return from a lambda that yields a value.
    const auto anchored = [&] {
        for (const auto& block : state().blocks) {
            if (block.habitId == evening.id) {
                return block;
            }
        }
        ADD_FAILURE() << "no anchored habit block";
        return Block{};
    };
    EXPECT_EQ(anchored().plannedStart, at("2024-03-04", "11:30"));
    store->finishActive("skipped");
    clock = at("2024-03-04", "10:00");
    // The other waiting blocks are laid out again from 10:00, but the anchored one must stay at
    // 11:30.
    store->continueSession();
    EXPECT_EQ(anchored().plannedStart, at("2024-03-04", "11:30"));
}

TEST_F(StoreSession, NewSessionReplacesTheWaitingBlocks) {
    store->startSession(120, false);
    advance(20);
    store->finishActive("completed");
    const auto old = pending();
    ASSERT_EQ(old.size(), 3u);

    const std::size_t from = events().size();
    store->startSession(60, false);
    // The day already has a plan, so the second session logs plan_updated where the first logged
    // plan_created.
    EXPECT_EQ(eventTypesFrom(from),
              (std::vector<std::string>{"plan_updated", "session_planned", "block_started"}));
    for (const auto& block : old) {
        // Replaced blocks are marked with deletedAt rather than removed, so their rows can still
        // be read here, while the state no longer lists them.
        EXPECT_TRUE(storedBlock(block.id).deletedAt) << block.id;
    }
    for (const auto& block : state().blocks) {
        EXPECT_FALSE(
            std::any_of(old.begin(), old.end(), [&](const Block& o) { return o.id == block.id; }));
    }
    // The block done in the first session stays first; the new ones number on after it.
    EXPECT_EQ(state().blocks.front().status, "done");
    // The finished block holds position 0, so the first block of the new session gets 1.
    EXPECT_EQ(state().blocks[1].sortOrder, 1);
    // A different length becomes the next session's first choice.
    EXPECT_EQ(state().settings.sessionMinutes, 60);
    EXPECT_EQ(mergeSettings(repos->settings.getAll()).sessionMinutes, 60);
}

TEST_F(StoreSession, BlockActiveSinceYesterdaySurvivesARestart) {
    clock = at("2024-03-03", "23:40");
    // Moves the store's day back to 3 March, so the plan belongs to yesterday once the clock is
    // set to the next morning.
    store->loadDay();
    store->startSession(60, false);
    const Block running = state().active->block;
    const TimerState runningTimer = timer();

    clock = at("2024-03-04", "08:00");
    // A fresh store over the same database stands for a restart; whatever it knows about the
    // running block must come from the rows.
    newStore();
    store->init();
    EXPECT_EQ(state().today, "2024-03-04");
    EXPECT_FALSE(state().plan);
    ASSERT_TRUE(state().active);
    EXPECT_EQ(state().active->block.id, running.id);
    EXPECT_EQ(timer(), runningTimer);

    // Finishing it reloads the whole day instead of today's (absent) plan.
    store->finishActive("completed");
    EXPECT_FALSE(state().active);
    EXPECT_EQ(storedBlock(running.id).status, "done");
    EXPECT_FALSE(state().plan);
    EXPECT_TRUE(state().blocks.empty());
}

TEST_F(StoreSession, StoredTimerThatCannotBeReadRestartsFromTheBlockStart) {
    store->startSession(60, false);
    const Block running = state().active->block;
    // Cuts the stored JSON off after its first key, so the column holds text that can't be parsed.
    db->execute("UPDATE blocks SET timer = '{\"status\":' WHERE id = ?", {running.id});
    advance(10);
    newStore();
    store->init();
    ASSERT_TRUE(state().active);
    // The ten minutes before the restart still count: the new timer starts at the block's
    // actualStart, not at the time of init.
    EXPECT_EQ(timer(), startTimer(*running.actualStart, static_cast<int>(running.plannedMinutes),
                                  running.id, running.kind));
}

TEST_F(StoreSession, AwayTimeCountsOnlyWhenTheUserSaysSo) {
    store->startSession(120, false);
    advance(30); // back after 20 minutes asleep
    const TimerState before = timer();

    store->setAwayGap(20 * MINUTE_MS);
    EXPECT_EQ(state().awayGapMs, 20 * MINUTE_MS);
    // True means the user was working while away: the gap is cleared and the timer stays as it
    // was.
    store->resolveAway(true);
    EXPECT_EQ(state().awayGapMs, 0);
    EXPECT_EQ(timer(), before);

    store->setAwayGap(20 * MINUTE_MS);
    // False turns the gap into paused time, so the 09:55 bell becomes 10:15.
    store->resolveAway(false);
    EXPECT_EQ(state().awayGapMs, 0);
    EXPECT_EQ(timer().pausedTotalMs, 20 * MINUTE_MS);
    EXPECT_EQ(repos->blocks.getTimer(state().active->block.id), timer());
    // The bell, and so the waiting blocks, moved 20 minutes later.
    EXPECT_EQ(pending().front().plannedStart, at("2024-03-04", "10:15"));
}

TEST_F(StoreSession, QuickStartRunsTheNextBlockOnlyWhileTheSessionIsLive) {
    // No session yet: the prompt opens and the main window comes forward.
    store->togglePause();
    EXPECT_TRUE(state().sessionPromptOpen);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"showMain"}));
    EXPECT_TRUE(eventTypes().empty());

    store->startSession(120, false);
    EXPECT_FALSE(state().sessionPromptOpen);
    store->finishActive("completed");
    advance(10);
    // Ten minutes after the last finish the session is still live, so the same call now runs the
    // next block without asking.
    store->togglePause();
    ASSERT_TRUE(state().active);
    EXPECT_EQ(state().active->block.habitId, walk.id);
    store->finishActive("completed");

    advance(45);
    // After a gap of 45 minutes the session is no longer live: blocks are still waiting, but the
    // prompt opens instead of starting one.
    store->quickStart();
    EXPECT_FALSE(state().active);
    EXPECT_TRUE(state().sessionPromptOpen);
}

TEST_F(StoreSession, MiniTimerOpensOnStartWhenAsked) {
    store->updateSettings({{"openMiniTimerOnStart", true}});
    store->startSession(60, false);
    EXPECT_TRUE(platform.miniVisible);
}

TEST_F(StoreSession, QuietSettingsSilenceMomentsAndSoundsButNotRecords) {
    store->updateSettings({{"mascotEnabled", false}, {"soundsEnabled", false}});
    store->startSession(60, false);
    advance(50);
    store->finishActive("completed");
    EXPECT_FALSE(state().moment);
    EXPECT_EQ(audio.played, 0);
    EXPECT_EQ(lastEvent().type, "block_completed");
}

TEST_F(StoreSession, SyncIsRaisedOnceAfterEachTimerChange) {
    int syncs = 0;
    bool sawCommittedTimer = false;
    store->onSyncNeeded([&] {
        ++syncs;
        // Reads the row from inside the listener, which shows that the timer is already written
        // when sync is raised.
        sawCommittedTimer =
            state().active && repos->blocks.getTimer(state().active->block.id) == timer();
    });
    store->startSession(60, false);
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(sawCommittedTimer);
    store->togglePause();
    EXPECT_EQ(syncs, 2);
    // Clearing the summary does not touch the timer, so no sync follows.
    store->clearLastFinished();
    EXPECT_EQ(syncs, 2);
}

TEST_F(StoreSession, ZeroLengthBlockFailsWithoutFinishingTheRunningOne) {
    store->startSession(120, false);
    const std::string running = state().active->block.id;
    const std::string empty = pending().back().id;
    // The length is changed directly in the table, and the reload brings the zero into the state.
    db->execute("UPDATE blocks SET planned_minutes = 0 WHERE id = ?", {empty});
    store->reload();
    // A full copy of the state and a dump of the rows are kept, so a half-done switch between the
    // two blocks would show up in either.
    const AppState before = state();
    const std::string rows = dump();

    advance(5);
    EXPECT_THROW(
        {
            try {
                store->startBlock(empty);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "plannedMinutes must be positive");
                // Thrown again so that EXPECT_THROW can check the type once the message has been
                // compared.
                throw;
            }
        },
        TimerError);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(dump(), rows);
    EXPECT_EQ(storedBlock(running).status, "active");
}

} // namespace
} // namespace gw::test
