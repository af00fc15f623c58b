/*
 * Checks that a store action which fails partway leaves nothing behind. SQLite triggers or a
 * read-only switch make a chosen write fail, and expectNoTrace compares rows, in-memory state,
 * listener counts, sounds and platform calls from before and after. Each scenario must be fully
 * prepared before the failure is armed, because the preparation writes to the same database.
 */
#include "store_fixture.h"

namespace gw::test {
namespace {

class StoreAtomic : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        alpha = addProject("Alpha");
        addProject("Beta");
        addHabit("Walk", 10);
        addHabit("Stretch", 5);
        store->init();
        // Listeners are attached once init() is done, so they count only what later actions
        // announce.
        store->subscribe([this](const AppState&, const AppState&) { ++changes; });
        store->onSyncNeeded([this] { ++syncs; });
    }

    // Runs the action expecting it to fail with `message`, and checks that nothing at all
    // changed: rows, events, fields, listeners, sounds and the platform.
    void expectNoTrace(const std::function<void()>& action, const std::string& message) {
        // Snapshots are taken after the scenario is prepared, and the counters are zeroed for the
        // same reason: preparing it may already have notified listeners or played sounds.
        const AppState before = state();
        const std::string rows = dump();
        const int playedBefore = audio.played;
        const std::size_t callsBefore = platform.calls.size();
        changes = 0;
        syncs = 0;
        try {
            action();
            ADD_FAILURE() << "the action did not fail";
        } catch (const std::exception& e) {
            // Matching part of the text allows for wording around the SQLite message, yet still
            // tells the planned failure from an unrelated exception.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        EXPECT_EQ(dump(), rows);
        EXPECT_TRUE(state() == before);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(syncs, 0);
        EXPECT_EQ(audio.played, playedBefore);
        EXPECT_EQ(platform.calls.size(), callsBefore);
    }

    // Makes appending one event type fail, as a full disk or a broken file would.
    void failOnEvent(const std::string& type) {
        // RAISE(ABORT) undoes only the refused INSERT and leaves an open transaction with its
        // earlier changes in place, so those vanish only if the store rolls back. The type is
        // pasted into the SQL and must not contain a single quote.
        db->execute("CREATE TRIGGER refuse_event BEFORE INSERT ON events WHEN NEW.type = '" + type +
                    "' BEGIN SELECT RAISE(ABORT, 'refused " + type + "'); END");
    }

    Project alpha;
    int changes = 0;
    int syncs = 0;
};

TEST_F(StoreAtomic, FailingLastStepUndoesEverythingBeforeIt) {
    struct Case {
        std::string name;
        std::function<void()> setUp;
        std::string failingEvent;
        std::function<void()> action;
    };
    // The lambdas reach store, repos and alpha through the fixture when they run, not when the
    // table is built, so they see the objects of the latest SetUp().
    const std::vector<Case> cases = {
        {"start over a running block", [&] { store->startSession(120, false); }, "block_started",
         [&] { store->startBlock(); }},
        {"plan and start a session", [] {}, "block_started",
         [&] { store->startSession(60, false); }},
        {"re-plan over waiting blocks", [&] { store->startSession(120, false); }, "session_planned",
         [&] { store->startSession(90, false); }},
        {"wrap up with a breadcrumb",
         [&] {
             store->startSession(120, false);
             advance(55);
         },
         "breadcrumb_saved", [&] { store->finishActive("completed", "next: tests"); }},
        {"habit logged from its block",
         [&] {
             store->startSession(120, false);
             store->startBlock();
         },
         "habit_done_full", [&] { store->finishActive("completed", std::nullopt, "full"); }},
        {"pause", [&] { store->startSession(120, false); }, "block_paused",
         [&] { store->togglePause(); }},
        {"extend", [&] { store->startSession(120, false); }, "block_extended",
         [&] { store->extend(); }},
        {"continue after a break",
         [&] {
             store->startSession(120, false);
             store->finishActive("completed");
             advance(120);
         },
         "block_started", [&] { store->continueSession(); }},
        {"close the day with a new first step", [] {}, "day_closed",
         [&] { store->closeDay(alpha.id, "start the draft"); }},
        {"parked thought to tasks", [&] { store->capture("renew passport"); }, "parking_moved",
         [&] { store->moveParkingToTasks(repos->parking.list("open")[0].id, "renew passport"); }},
        {"do a task next on an empty day",
         [&] { store->createTask(task("write the report", "soon", "block")); }, "plan_created",
         [&] { store->doTaskNext(state().tasks[0].id); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh database, since a leftover refuse_event trigger would make the
        // next CREATE TRIGGER fail. The calls stay paired: the framework's own SetUp() precedes
        // the first TearDown() here, and its final TearDown() matches the last SetUp().
        TearDown();
        SetUp();
        c.setUp();
        // Armed only after setUp, which may append the same event type: startSession writes
        // block_started, so the first case could not even be prepared otherwise.
        failOnEvent(c.failingEvent);
        expectNoTrace(c.action, "refused " + c.failingEvent);
    }
}

TEST_F(StoreAtomic, TimerWriteFailingAfterItsEventLeavesNoEvent) {
    store->startSession(120, false);
    // UPDATE OF timer fires only for statements that set that column, so inserting the event still
    // succeeds and has to be undone along with the failed update.
    db->execute("CREATE TRIGGER frozen BEFORE UPDATE OF timer ON blocks "
                "BEGIN SELECT RAISE(ABORT, 'timer frozen'); END");
    expectNoTrace([&] { store->togglePause(); }, "timer frozen");
}

TEST_F(StoreAtomic, ReadOnlyDatabaseRefusesEveryWriteAndKeepsTheState) {
    store->startSession(120, false);
    store->capture("call the bank");
    // From here SQLite refuses writes on this connection while reads go on working, which dump()
    // relies on. The session and the captured thought must therefore be stored first.
    db->execute("PRAGMA query_only = ON");
    const std::vector<std::pair<std::string, std::function<void()>>> actions = {
        {"togglePause", [&] { store->togglePause(); }},
        {"extend", [&] { store->extend(); }},
        {"finishActive", [&] { store->finishActive("skipped"); }},
        {"startBlock", [&] { store->startBlock(); }},
        {"runActiveFor", [&] { store->runActiveFor(5); }},
        {"capture", [&] { store->capture("one more"); }},
        {"logHabit", [&] { store->logHabit(state().habits[0].id, "tiny"); }},
        {"updateSettings",
         [&] {
             store->updateSettings({{"theme", "dark"}});
         }},
        {"createTask", [&] { store->createTask(task("x")); }},
        {"addBlock",
         [&] {
             store->addBlock(NewBlock{"break", std::nullopt, {}, {}, "break", 5});
         }},
    };
    // The actions share one store without a reset between them. That works only because each
    // refused action leaves the state as it was: finishActive, for example, still finds the
    // running block after the refused togglePause.
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        expectNoTrace(action, "readonly");
    }
    // Reading still works, and the store carries on once writing is possible again.
    store->loadDay();
    EXPECT_TRUE(state().active);
    db->execute("PRAGMA query_only = OFF");
    store->togglePause();
    // A pause, not a resume, shows that the togglePause refused earlier did not leave the block
    // marked as paused.
    EXPECT_EQ(lastEvent().type, "block_paused");
}

} // namespace
} // namespace gw::test
