#include "store_fixture.h"

#include "core/timer_json.h"

// Values another program, an older fault or a hand edit left in the file: the store reads them
// without showing a wrong state, and writes nothing the user did not ask for beyond settling
// what cannot be right.

namespace gw::test {
namespace {

using StoreOddValues = StoreTest;

// Numbers outside the range the Settings screen (or the length picker) accepts read as their
// defaults; the ends of each range are kept.
TEST_F(StoreOddValues, StoredNumbersOutsideTheirRangesReadAsDefaults) {
    struct Case {
        const char* key;
        nlohmann::json stored;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"sessionMinutes", -120, false},
        {"sessionMinutes", 9, false},
        {"sessionMinutes", 10, true},
        {"sessionMinutes", 720, true},
        {"sessionMinutes", 721, false},
        {"starterMinutes", -5, false},
        {"starterMinutes", 0, false},
        {"starterMinutes", 1, true},
        {"starterMinutes", 15, true},
        {"starterMinutes", 16, false},
        {"extendMinutes", 2147483647, false},
        {"extendMinutes", 60, true},
        {"blockMinutesLow", 4, false},
        {"blockMinutesHigh", 180, true},
        {"blockCapMinutes", 241, false},
        {"wrapUpMinutes", 0, true},
        {"wrapUpMinutes", -1, false},
        {"quickTasksMinutes", 61, false},
        {"sessionGapMinutes", 4, false},
        {"lunchMinutes", 121, false},
        {"focusProjectsPerDay", 0, false},
        {"focusProjectsPerDay", 3, true},
        {"focusProjectsPerDay", 4, false},
        {"soundVolume", 1.5, false},
        {"soundVolume", 0, true},
        {"soundVolume", -0.1, false},
        {"focusSoundVolume", 0.04, false},
        {"focusSoundVolume", 0.05, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.dump());
        db->execute("DELETE FROM settings");
        repos->settings.set(c.key, c.stored);
        newStore();
        store->init();
        const auto read = settingsValue(state().settings, c.key);
        EXPECT_EQ(*read, c.kept ? c.stored : *settingsValue(DEFAULT_SETTINGS, c.key));
        // The row stays as it was: reading never rewrites the user's file.
        EXPECT_EQ(repos->settings.getAll().at(c.key), c.stored);
    }
}

TEST_F(StoreOddValues, ANegativeSessionLengthPlansTheDefaultSession) {
    repos->settings.setMany({{"sessionMinutes", -120}, {"starterMinutes", -5}});
    store->init();
    store->startSession(state().settings.sessionMinutes, true);
    ASSERT_TRUE(state().active);
    EXPECT_EQ(*state().plan->sessionMinutes, 120);
    EXPECT_EQ(state().active->block.plannedMinutes, DEFAULT_SETTINGS.starterMinutes);
}

TEST_F(StoreOddValues, SettingsOutsideTheirRangesAreRefusedAndNothingIsWritten) {
    store->init();
    const std::string before = dump();
    EXPECT_THROW(store->updateSettings({{"starterMinutes", 0}}), std::invalid_argument);
    EXPECT_THROW(store->updateSettings({{"soundVolume", 2}}), std::invalid_argument);
    EXPECT_EQ(dump(), before);
    // A session planned longer than any remembered length still runs; its length is not kept.
    store->startSession(800, false);
    EXPECT_EQ(state().settings.sessionMinutes, DEFAULT_SETTINGS.sessionMinutes);
    EXPECT_EQ(*state().plan->sessionMinutes, 800);
}

class StoreTwoActive : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        plan = repos->dayPlans.upsert("2024-03-04", "medium", {});
        older = activeBlock("older", at("2024-03-04", "08:00"), 30);
        newer = activeBlock("newer", at("2024-03-04", "08:40"), 40);
    }

    Block activeBlock(const std::string& id, std::int64_t start, std::int64_t minutes) {
        Block block;
        block.id = id;
        block.dayPlanId = plan.id;
        block.kind = "work";
        block.plannedStart = start;
        block.plannedMinutes = minutes;
        block.sortOrder = static_cast<std::int64_t>(repos->blocks.listByPlan(plan.id).size());
        block.actualStart = start;
        block.status = "active";
        repos->blocks.insertMany({block});
        repos->blocks.setTimer(id, startTimer(start, static_cast<int>(minutes), id, "work"));
        return block;
    }

    DayPlan plan;
    Block older;
    Block newer;
};

TEST_F(StoreTwoActive, TheNewestRunsAndTheOthersEndOnceAsSkipped) {
    store->init();
    ASSERT_TRUE(state().active);
    EXPECT_EQ(state().active->block.id, "newer");

    const Block settled = storedBlock("older");
    EXPECT_EQ(settled.status, "skipped");
    EXPECT_EQ(settled.actualEnd, clock);
    EXPECT_EQ(settled.actualMinutes, 60); // 08:00 to 09:00, as a skip counts it
    EXPECT_FALSE(repos->blocks.getTimer("older"));
    ASSERT_EQ(eventTypes(), std::vector<std::string>{"block_skipped"});
    EXPECT_EQ(lastEvent().payload.at("blockId"), "older");

    // Skipping the one that runs leaves nothing running, and a restart settles nothing again.
    store->finishActive("skipped");
    EXPECT_FALSE(state().active);
    const std::string afterSkip = dump();
    newStore();
    store->init();
    EXPECT_FALSE(state().active);
    EXPECT_EQ(dump(), afterSkip);
}

TEST_F(StoreTwoActive, OneRunningBlockWritesNothingAtStartUp) {
    repos->blocks.update("older", {{"status", std::string("done")}});
    const std::string before = dump();
    store->init();
    EXPECT_EQ(state().active->block.id, "newer");
    EXPECT_EQ(dump(), before);
}

TEST_F(StoreTwoActive, SettlingIsOneTransaction) {
    // The events table refuses writes: the older block must stay as it was, not half-settled.
    db->execute("CREATE TRIGGER no_events BEFORE INSERT ON events BEGIN SELECT RAISE(ABORT, "
                "'events are read-only'); END");
    const std::string before = dump();
    EXPECT_THROW(store->init(), DatabaseError);
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(state().ready);
}

} // namespace
} // namespace gw::test
