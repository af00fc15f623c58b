#include "store_fixture.h"

#include "core/timer_json.h"

namespace gw::test {
namespace {

using StoreState = StoreTest;

TEST_F(StoreState, StartsEmptyWithDefaultsAndTodaysDate) {
    const AppState& s = state();
    EXPECT_FALSE(s.ready);
    EXPECT_EQ(s.settings, DEFAULT_SETTINGS);
    // The date comes from the clock at construction, before init has read anything.
    EXPECT_EQ(s.today, "2024-03-04");
    EXPECT_FALSE(s.plan);
    EXPECT_FALSE(s.active);
    EXPECT_FALSE(s.moment);
    EXPECT_FALSE(s.lastFinished);
    EXPECT_EQ(s.awayGapMs, 0);
    EXPECT_EQ(s.parkingOpen, 0);
    EXPECT_FALSE(s.dayClose.closedToday);
    EXPECT_FALSE(s.dayClose.startWith);
    EXPECT_FALSE(s.sessionPromptOpen);
    EXPECT_TRUE(s.projects.empty() && s.habits.empty() && s.blocks.empty() && s.habitLogs.empty() &&
                s.tasks.empty());
}

TEST_F(StoreState, InitLoadsEverythingThenRaisesSync) {
    repos->settings.set("blockMinutesLow", 30);
    const Project archived = addProject("Old");
    repos->projects.archive(archived.id);
    const Habit paused = addHabit("Walk", 10);
    repos->habits.update(paused.id, {{"active", false}});
    repos->parking.create("call the bank");
    const Task open = repos->tasks.create(task("buy stamps"));

    int syncs = 0;
    bool readyAtSync = false;
    store->onSyncNeeded([&] {
        ++syncs;
        readyAtSync = state().ready;
    });
    store->init();

    EXPECT_TRUE(state().ready);
    EXPECT_EQ(syncs, 1);
    // The sync listener ran after ready was set, so a listener may rely on a loaded state.
    EXPECT_TRUE(readyAtSync);
    EXPECT_EQ(state().settings.blockMinutesLow, 30);
    ASSERT_EQ(state().projects.size(), 1u);
    // Archived projects and paused habits are loaded too and told apart by their fields, so code
    // reading these lists has to filter them itself.
    EXPECT_EQ(state().projects[0].status, "archived");
    ASSERT_EQ(state().habits.size(), 1u);
    EXPECT_FALSE(state().habits[0].active);
    EXPECT_EQ(state().parkingOpen, 1);
    ASSERT_EQ(state().tasks.size(), 1u);
    EXPECT_EQ(state().tasks[0].id, open.id);
}

TEST_F(StoreState, SubscribersHearNewAndPreviousStateUntilTheyLeave) {
    std::vector<std::pair<bool, bool>> heard;
    auto leave = store->subscribe([&](const AppState& now, const AppState& before) {
        heard.emplace_back(now.sessionPromptOpen, before.sessionPromptOpen);
    });
    store->openSessionPrompt();
    store->closeSessionPrompt();
    // notifyChanged without a change passes two equal states, which gives the {false, false} pair.
    // The call after leave() adds nothing.
    store->notifyChanged();
    leave();
    store->openSessionPrompt();
    EXPECT_EQ(heard,
              (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

TEST_F(StoreState, ActionsCalledFromAListenerSeeTheCommittedState) {
    store->init();
    store->subscribe([&](const AppState& now, const AppState& before) {
        // Testing for the change from closed to open matters: celebrate notifies this same
        // listener again, and without the check on the earlier state the calls would never end.
        if (now.sessionPromptOpen && !before.sessionPromptOpen) {
            store->celebrate("nod", "tiny");
        }
    });
    store->openSessionPrompt();
    EXPECT_TRUE(state().sessionPromptOpen);
    ASSERT_TRUE(state().moment);
    EXPECT_EQ(state().moment->text, "tiny");
}

TEST_F(StoreState, SyncListenersAreSeparateFromSubscribers) {
    int syncs = 0;
    int changes = 0;
    auto leave = store->onSyncNeeded([&] { ++syncs; });
    store->subscribe([&](const AppState&, const AppState&) { ++changes; });
    store->notifySync();
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(changes, 0);
    leave();
    store->notifySync();
    EXPECT_EQ(syncs, 1);
}

TEST_F(StoreState, MomentsCountUpAndGoAway) {
    store->celebrate("nod", "tiny");
    const auto first = state().moment->key;
    store->celebrate("celebrate", "blockDone", {{"minutes", 25}, {"project", "Alpha"}}, true);
    // The key rises by one even though the new moment replaces the old, so a reader can tell two
    // moments with equal text apart.
    EXPECT_EQ(state().moment->key, first + 1);
    EXPECT_EQ(state().moment->pose, "celebrate");
    EXPECT_TRUE(state().moment->confetti);
    store->dismissMoment();
    EXPECT_FALSE(state().moment);
}

TEST_F(StoreState, SoundFollowsTheSettings) {
    store->init();
    store->sound("chime");
    EXPECT_EQ(audio.played, 1);
    store->updateSettings({{"soundsEnabled", false}});
    store->sound("chime");
    EXPECT_EQ(audio.played, 1);
}

TEST(StoreServices, ActionsBeforeServicesFailWithTheProductMessage) {
    // Built with just a clock, outside the fixture, so no services have been set on it.
    AppStore store([] { return std::int64_t{0}; });
    try {
        store.init();
        FAIL() << "init ran without services";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Services not initialised");
    }
    EXPECT_FALSE(store.state().ready);
}

TEST_F(StoreState, UpdateSettingsWritesMergesAndSyncs) {
    store->init();
    int syncs = 0;
    store->onSyncNeeded([&] { ++syncs; });
    store->updateSettings({{"theme", "dark"}, {"extendMinutes", 10}});
    EXPECT_EQ(state().settings.theme, "dark");
    EXPECT_EQ(state().settings.extendMinutes, 10);
    // Rebuilding the settings from the stored rows must give the same result as the state. Two
    // changed keys in one patch raise a single sync.
    EXPECT_EQ(mergeSettings(repos->settings.getAll()), state().settings);
    EXPECT_EQ(syncs, 1);
}

// A stored timer that cannot be right is rebuilt from the block's own start, never trusted: the
// disc must count, and finishing must never store an end before the start.
TEST_F(StoreState, AnActiveBlockWithoutATimerThatCanBeRightCountsDownAgainFromItsStart) {
    struct Case {
        const char* what;
        std::optional<std::string> timer; // the stored column
        std::int64_t plannedMinutes;
        std::optional<std::int64_t> actualStart;
        std::int64_t expectedStart;
        std::int64_t expectedPlannedMs;
    };
    const std::int64_t started = at("2024-03-04", "08:50");
    const std::int64_t later = at("2024-03-04", "10:00"); // the clock reads 09:00
    const auto stored = [](std::optional<std::int64_t> startedAt,
                           std::optional<std::int64_t> pausedAt = std::nullopt) {
        TimerState timer = startTimer(0, 40, std::string("b1"), "work");
        timer.startedAt = startedAt;
        if (pausedAt) {
            timer.status = TimerStatus::Paused;
            timer.pausedAt = pausedAt;
        }
        return timerToJsonText(timer);
    };
    const std::vector<Case> cases = {
        {"no timer", std::nullopt, 25, started, started, 25 * MINUTE_MS},
        {"malformed timer", "{\"status\":", 25, started, started, 25 * MINUTE_MS},
        {"no start either", std::nullopt, 25, std::nullopt, clock, 25 * MINUTE_MS},
        {"no length", std::nullopt, 0, started, started, MINUTE_MS},
        {"timer started in the future", stored(later), 25, started, started, 25 * MINUTE_MS},
        {"timer without a start", stored(std::nullopt), 25, started, started, 25 * MINUTE_MS},
        {"paused in the future", stored(started, later), 25, started, started, 25 * MINUTE_MS},
        {"paused before its start", stored(started, started - MINUTE_MS), 25, started, started,
         25 * MINUTE_MS},
        {"block and timer both in the future", stored(later), 25, later, clock, 25 * MINUTE_MS},
    };
    const DayPlan plan = repos->dayPlans.upsert("2024-03-04", "medium", {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db->execute("DELETE FROM blocks");
        Block block;
        block.id = "b1";
        block.dayPlanId = plan.id;
        block.kind = "work";
        block.plannedStart = started;
        block.plannedMinutes = c.plannedMinutes;
        block.actualStart = c.actualStart;
        block.status = "active";
        repos->blocks.insertMany({block});
        db->execute("UPDATE blocks SET timer = ? WHERE id = 'b1'",
                    {c.timer ? DbValue(*c.timer) : DbValue(nullptr)});

        newStore();
        store->init();
        EXPECT_TRUE(state().ready);
        ASSERT_TRUE(state().active);
        const TimerState& timer = state().active->timer;
        EXPECT_EQ(timer.status, TimerStatus::Running);
        EXPECT_EQ(timer.startedAt, c.expectedStart);
        EXPECT_EQ(timer.plannedMs, c.expectedPlannedMs);
        EXPECT_EQ(timer.blockId, "b1");

        store->finishActive("skipped");
        const Block finished = *repos->blocks.get("b1");
        ASSERT_TRUE(finished.actualEnd);
        EXPECT_LE(finished.actualStart.value_or(*finished.actualEnd), *finished.actualEnd);
        EXPECT_GE(*finished.actualMinutes, 0);
    }
}

} // namespace
} // namespace gw::test
