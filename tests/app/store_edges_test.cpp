/*
 * Feeds the store ids, settings and clock times it has to refuse, and compares the rows before and
 * after. The base fixture can build a day with a done, an active and a planned block. One
 * parameterised suite runs a table of actions over that day, another runs a table of settings
 * patches over an initialised store without blocks. The plain tests cover borderline values and
 * switching from one block to another.
 */
#include "store_fixture.h"

#include "core/block_rules.h"

// Actions on records that are missing or in the wrong state, and values that would lock the
// user out: each must change nothing at all, and the store must keep working afterwards.

namespace gw::test {
namespace {

class StoreEdges : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        alpha = addProject("Alpha");
        store->init();
    }

    NewBlock work(std::int64_t minutes) const {
        NewBlock block;
        block.kind = "work";
        block.minutes = minutes;
        return block;
    }

    // A finished block, a running one and one still waiting, in that order.
    void finishedRunningWaiting() {
        for (int i = 0; i < 3; ++i) {
            store->addBlock(work(30));
        }
        store->startBlock();
        advance(30);
        store->finishActive("completed");
        store->startBlock();
        const auto sorted = sortBlocks(state().blocks);
        // Later matches overwrite earlier ones, so waitingId ends as the last planned block in
        // sorted order.
        for (const auto& block : sorted) {
            if (block.status == "done") {
                doneId = block.id;
            } else if (block.status == "active") {
                activeId = block.id;
            } else if (block.status == "planned") {
                waitingId = block.id;
            }
        }
        ASSERT_FALSE(doneId.empty());
        ASSERT_FALSE(activeId.empty());
        ASSERT_FALSE(waitingId.empty());
    }

    Project alpha;
    std::string doneId;
    std::string activeId;
    std::string waitingId;
};

// Declared ahead because the case struct takes the fixture in its callback, while the fixture
// derives from a template over the case struct.
class StoreNoOps;

// The ids exist only once SetUp has run, after the table below is built, so a case holds a
// function that asks the fixture for them.
struct NoOpCase {
    const char* name;
    std::function<void(AppStore&, const StoreNoOps&)> action;
};

// Starts every case with a running block and a thought that has already been moved. The accessors
// are public because the lambdas in the table stand outside the class and cannot reach its
// protected ids.
class StoreNoOps : public StoreEdges, public ::testing::WithParamInterface<NoOpCase> {
public:
    // The fixture's ids, for the cases.
    const std::string& done() const { return doneId; }
    const std::string& active() const { return activeId; }
    const std::string& movedThought() const { return movedId; }

protected:
    void SetUp() override {
        StoreEdges::SetUp();
        finishedRunningWaiting();
        store->capture("call the bank");
        // Read before the move, since a moved thought drops out of the open list.
        movedId = repos->parking.list("open").front().id;
        store->moveParkingToTasks(movedId, "call the bank");
    }
    std::string movedId;
};

// The dump covers the events too, so a stray log entry fails the case. The running block, its
// timer and the task count are compared as well, because a dump can't see the state in memory.
TEST_P(StoreNoOps, ChangeNoRowNoEventAndNoField) {
    const std::string before = dump();
    const AppState stateBefore = state();
    GetParam().action(*store, *this);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(state().active->block.id, stateBefore.active->block.id);
    EXPECT_EQ(state().active->timer, stateBefore.active->timer);
    EXPECT_EQ(state().tasks.size(), stateBefore.tasks.size());
}

// The fixture numbers its ids as id-1, id-2 and so on, so "nope" matches no row.
const NoOpCase kNoOps[] = {
    {"TickAMissingTask", [](AppStore& s, const StoreNoOps&) { s.setTaskDone("nope", true); }},
    {"LetGoAMissingTask", [](AppStore& s, const StoreNoOps&) { s.letGoTask("nope"); }},
    {"DismissAMissingThought", [](AppStore& s, const StoreNoOps&) { s.dismissParking("nope"); }},
    {"MoveAThoughtTwiceToTasks",
     [](AppStore& s, const StoreNoOps& f) {
         s.moveParkingToTasks(f.movedThought(), "call the bank");
     }},
    {"MoveAThoughtTwiceToAProject",
     [](AppStore& s, const StoreNoOps& f) {
         // The target project is real, so only the thought having been moved already can stop
         // this.
         s.moveParkingToProject(f.movedThought(), s.state().projects.front().id, "again");
     }},
    {"DismissAMovedThought",
     [](AppStore& s, const StoreNoOps& f) { s.dismissParking(f.movedThought()); }},
    {"SkipAMissingBlock", [](AppStore& s, const StoreNoOps&) { s.skipPlanned("nope"); }},
    {"SkipTheRunningBlock", [](AppStore& s, const StoreNoOps& f) { s.skipPlanned(f.active()); }},
    {"RemoveTheRunningBlock", [](AppStore& s, const StoreNoOps& f) { s.removeBlock(f.active()); }},
    {"ReprojectTheRunningBlock",
     [](AppStore& s, const StoreNoOps& f) { s.setBlockProject(f.active(), std::nullopt); }},
    {"StartAMissingBlock", [](AppStore& s, const StoreNoOps&) { s.startBlock("nope"); }},
    {"StartTheRunningBlockAgain",
     [](AppStore& s, const StoreNoOps& f) { s.startBlock(f.active()); }},
    {"RerunADoneBlock", [](AppStore& s, const StoreNoOps& f) { s.startBlock(f.done()); }},
};

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(MissingOrWrongState, StoreNoOps, ::testing::ValuesIn(kNoOps),
                         [](const auto& param) { return std::string(param.param.name); });

struct RefusedSetting {
    const char* name;
    SettingsValues patch;
    const char* key; // named in the error
};

class StoreRefusedSettings : public StoreEdges,
                             public ::testing::WithParamInterface<RefusedSetting> {};

// Uses a try block rather than EXPECT_THROW, as the message has to name the key. Another exception
// type escapes the catch and fails the test.
TEST_P(StoreRefusedSettings, WriteNothingAndSayWhich) {
    const std::string before = dump();
    const Settings settingsBefore = state().settings;
    try {
        store->updateSettings(GetParam().patch);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().key), std::string::npos);
    }
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(state().settings, settingsBefore);
}

// A clock time must be text within range: "09:60" fails on its minute, "25:00" on its hour.
// Minutes must be whole and a switch a real boolean.
const RefusedSetting kRefused[] = {
    {"EmptyLunchStart", {{"lunchStart", ""}}, "lunchStart"},
    {"LunchAtNoonInWords", {{"lunchStart", "noon"}}, "lunchStart"},
    {"MinutePastTheHour", {{"workStart", "09:60"}}, "workStart"},
    {"WorkEndAsNumber", {{"workEnd", 1730}}, "workEnd"},
    {"HalfAMinute", {{"blockMinutesLow", 30.5}}, "blockMinutesLow"},
    // One bad value spoils the whole patch: the good one is not written either.
    {"GoodAndBadTogether", {{"breakMinutes", 7}, {"lunchStart", "25:00"}}, "lunchStart"},
    {"SwitchAsText", {{"soundsEnabled", "yes"}}, "soundsEnabled"},
};

INSTANTIATE_TEST_SUITE_P(Settings, StoreRefusedSettings, ::testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreEdges, WholeMinutesAsFractionsAndClockTimesAreKeptAlike) {
    store->updateSettings({{"blockMinutesLow", 30.0}, {"lunchStart", "7:05"}});
    // A second store must read the values from the database, not from the first one's state.
    newStore();
    store->init();
    EXPECT_EQ(state().settings.blockMinutesLow, 30);
    EXPECT_EQ(state().settings.lunchStart, "7:05");
}

TEST_F(StoreEdges, ABadClockTimeAlreadyStoredReadsAsTheDefaultAndTheDayGoesOn) {
    // Written through the repository, which skips the checks of updateSettings; addHabit gets
    // "7pm" in the same way.
    repos->settings.setMany({{"lunchStart", ""}, {"workEnd", "late"}});
    const Habit evening = addHabit("Read", 10, "7pm");
    newStore();
    store->init();
    EXPECT_EQ(state().settings.lunchStart, DEFAULT_SETTINGS.lunchStart);
    EXPECT_EQ(state().settings.workEnd, DEFAULT_SETTINGS.workEnd);
    EXPECT_FALSE(state().habits.front().fixedTime);

    store->startSession(120, false);
    ASSERT_TRUE(state().active);
    store->togglePause();
    store->finishActive("completed");
    EXPECT_FALSE(state().active);
    (void)evening;
}

TEST_F(StoreEdges, AHabitsFixedTimeMustReadAsAClockTime) {
    HabitFields fields;
    fields.name = "Read";
    fields.type = "fixed";
    fields.fixedTime = "7pm";
    const std::string before = dump();
    EXPECT_THROW(store->createHabit(fields), InvalidClockTime);
    EXPECT_EQ(dump(), before);

    fields.fixedTime = "19:00";
    const Habit created = store->createHabit(fields);
    HabitChanges changes;
    // One optional sits inside another: an unset outer one means no change, an empty inner one
    // clears the time. This one holds a string that is no clock time.
    changes.fixedTime = std::optional<std::string>("");
    EXPECT_THROW(store->updateHabit(created.id, changes), InvalidClockTime);
    EXPECT_EQ(repos->habits.get(created.id)->fixedTime, "19:00");

    // No fixed time at all is fine.
    changes.fixedTime = std::optional<std::string>();
    store->updateHabit(created.id, changes);
    EXPECT_FALSE(state().habits.back().fixedTime);
}

TEST_F(StoreEdges, AnIdWithBrokenTextStillGetsItsEvent) {
    // An id copied from a damaged file: invalid UTF-8 must not make the action fail.
    const std::string broken = "task-\xff\xfe";
    db->execute("INSERT INTO tasks (id, created_at, updated_at, deleted_at, project_id, title, "
                "done, done_at, urgency, due_date, size, sort_order) "
                "VALUES (?, 0, 0, NULL, NULL, 'old', 0, NULL, 'today', NULL, 'quick', 0)",
                {broken});
    store->refreshTasks();
    store->setTaskDone(broken, true);
    EXPECT_EQ(lastEvent().type, "task_done");
    EXPECT_TRUE(repos->tasks.find(broken)->done);
}

TEST_F(StoreEdges, StartingAnotherWaitingBlockEndsTheRunningOne) {
    finishedRunningWaiting();
    // The running block was started at this same clock reading, so it has run for no time; it ends
    // as skipped, not done.
    store->startBlock(waitingId);
    EXPECT_EQ(state().active->block.id, waitingId);
    EXPECT_EQ(storedBlock(activeId).status, "skipped");
}

} // namespace
} // namespace gw::test
