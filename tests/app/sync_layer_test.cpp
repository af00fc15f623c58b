#include "app/sync_layer.h"

#include "store_fixture.h"

#include <algorithm>

namespace gw::test {
namespace {

class SyncLayerTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Added before init so the project is in the state when a session is planned.
        alpha = addProject("Alpha");
        store->init();
        sync = std::make_unique<SyncLayer>(
            *store, platform, &player,
            [this](const std::string& route) { routes.push_back(route); },
            [this] { return clock; });
    }
    void TearDown() override {
        // The layer was built on the store and the platform, so it is destroyed before the base
        // fixture takes its parts down.
        sync.reset();
        StoreTest::TearDown();
    }

    // The calls made since `from` calls existed.
    std::vector<std::string> callsFrom(std::size_t from) const {
        // The index must come from an earlier platform.calls.size(); the slice then holds exactly
        // what was logged since.
        return {platform.calls.begin() + static_cast<std::ptrdiff_t>(from), platform.calls.end()};
    }
    std::vector<std::string> hotkeyCallsFrom(std::size_t from) const {
        std::vector<std::string> out;
        for (const auto& call : callsFrom(from)) {
            // This fragment is part of both registerShortcut and unregisterAllShortcuts, so one
            // test picks out the two kinds of call.
            if (call.find("egister") != std::string::npos) {
                out.push_back(call);
            }
        }
        return out;
    }
    std::size_t count(const std::string& call) const {
        return static_cast<std::size_t>(
            std::count(platform.calls.begin(), platform.calls.end(), call));
    }
    void startBlock() {
        store->startSession(120, false); // a 55-minute work block on Alpha runs at once
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(state().active);
    }
    void settings(const SettingsValues& patch) { store->updateSettings(patch); }

    Project alpha;
    std::vector<std::string> routes;
    std::unique_ptr<SyncLayer> sync;
};

TEST_F(SyncLayerTest, StartSendsEverythingOnceInOrder) {
    sync->start();
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"setCloseToTaskbar:true", "setTrayStatus", "scheduleAlarms",
                                        "broadcast:timer-state", "unregisterAllShortcuts",
                                        "registerShortcut:CommandOrControl+Shift+Space",
                                        "registerShortcut:CommandOrControl+Shift+P"}));
    EXPECT_EQ(platform.trayStatuses.back().state, "idle");
    // A desktop that asks the user names each shortcut by what it does, not by its keys.
    EXPECT_EQ(platform.shortcutSettings, (std::map<std::string, std::string>{
                                             {"CommandOrControl+Shift+Space", "hotkeyCapture"},
                                             {"CommandOrControl+Shift+P", "hotkeyStartPause"}}));

    // Nothing changed: the tray, alarms and feed go again, close-to-taskbar and hotkeys do not.
    const std::size_t from = platform.calls.size();
    sync->syncAll();
    EXPECT_EQ(callsFrom(from), (std::vector<std::string>{"setTrayStatus", "scheduleAlarms",
                                                         "broadcast:timer-state"}));
}

TEST_F(SyncLayerTest, PausingSendsAPausedStatusWithoutBellAlarms) {
    sync->start();
    startBlock();
    ASSERT_EQ(platform.trayStatuses.back().state, "running");
    ASSERT_EQ(platform.alarmBatches.back().size(), 3u); // wrap, bell, day-end

    // Taken while the block runs, as the base for the later bell.
    const std::int64_t bellAt = *platform.trayStatuses.back().endsAt;
    store->togglePause();
    EXPECT_EQ(platform.trayStatuses.back().state, "paused");
    // A paused block has no known bell, so its wrap and bell alarms are dropped from the batch,
    // while the alarm for the end of the day stays.
    ASSERT_EQ(platform.alarmBatches.back().size(), 1u);
    EXPECT_EQ(platform.alarmBatches.back()[0].id, "day-end");

    advance(5);
    store->togglePause();
    // Five paused minutes move the end of the block by the same amount, from 09:55 to 10:00.
    EXPECT_EQ(platform.trayStatuses.back().endsAt, bellAt + 5 * MINUTE_MS);
}

TEST_F(SyncLayerTest, OutsideEventsBecomeStoreActions) {
    sync->start();
    startBlock();

    // The tray, the hotkey and the mini timer's message all lead to the same toggle, so three
    // presses in a row must give paused, running, paused.
    platform.fireTrayAction("start_pause");
    EXPECT_EQ(state().active->timer.status, TimerStatus::Paused);
    platform.shortcuts.at("CommandOrControl+Shift+P")();
    EXPECT_EQ(state().active->timer.status, TimerStatus::Running);
    platform.broadcast("timer-command", "toggle");
    EXPECT_EQ(state().active->timer.status, TimerStatus::Paused);

    platform.fireTrayAction("mini");
    platform.fireTrayAction("capture");
    // An action the layer doesn't know is ignored; the exact counts below would show a stray call.
    platform.fireTrayAction("unknown");
    platform.shortcuts.at("CommandOrControl+Shift+Space")();
    EXPECT_EQ(count("setMiniTimerVisible:true"), 1u);
    // One call comes from the tray's capture action and one from the capture hotkey.
    EXPECT_EQ(count("showCapture"), 2u);

    platform.broadcast("timer-command", "hide-mini");
    platform.broadcast("timer-command", "wrap");
    platform.broadcast("timer-command", "open");
    // Another unknown command: after wrap and open, each of which shows the main window and asks
    // for a route, it must add neither.
    platform.broadcast("timer-command", "dance");
    EXPECT_EQ(count("setMiniTimerVisible:false"), 1u);
    EXPECT_EQ(count("showMain"), 2u);
    EXPECT_EQ(routes, (std::vector<std::string>{"/focus?wrap=1", "/focus"}));

    const std::size_t feeds = count("broadcast:timer-state");
    // A window that has just opened can ask for the current state; the answer is one more feed,
    // sent without a change in the store.
    platform.broadcast("timer-request", nullptr);
    EXPECT_EQ(count("broadcast:timer-state"), feeds + 1);
    EXPECT_EQ(platform.broadcasts.back().second["active"]["blockId"], state().active->block.id);
}

struct OutsideEntry {
    const char* name;
    std::function<void(RecordingPlatform&)> press;
    bool locked; // another process holds the database; otherwise it is read-only
};

class SyncLayerFailures : public SyncLayerTest, public ::testing::WithParamInterface<OutsideEntry> {
protected:
    // Makes the next write fail the way the entry's condition does; the returned call undoes it.
    std::function<void()> breakWrites() {
        if (!GetParam().locked) {
            // With this SQLite setting reads go on working and writes on this connection fail.
            db->execute("PRAGMA query_only = 1");
            return [this] { db->execute("PRAGMA query_only = 0"); };
        }
        // A second connection to the same file takes the lock. The returned function holds the
        // shared pointer, which keeps that connection, and so the lock, alive until COMMIT.
        auto other = std::make_shared<Database>(path);
        other->execute("BEGIN EXCLUSIVE");
        return [other] { other->execute("COMMIT"); };
    }
};

TEST_P(SyncLayerFailures, ArePassedOnAndChangeNothingAndTheNextPressWorks) {
    std::vector<std::string> failures;
    sync->setOnFailure([&](const std::string& what, const std::string& error, FailureSource) {
        failures.push_back(what + ": " + error);
    });
    sync->start();
    startBlock();
    const TimerState before = state().active->timer;
    const std::string rows = dump();

    const auto repair = breakWrites();
    EXPECT_NO_THROW(GetParam().press(platform));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("start or pause"), std::string::npos) << failures[0];
    EXPECT_EQ(state().active->timer, before);
    repair();
    EXPECT_EQ(dump(), rows);

    GetParam().press(platform);
    EXPECT_EQ(state().active->timer.status, TimerStatus::Paused);
    EXPECT_EQ(failures.size(), 1u);
}

const OutsideEntry kOutsideEntries[] = {
    {"HotkeyReadOnly", [](RecordingPlatform& p) { p.shortcuts.at("CommandOrControl+Shift+P")(); },
     false},
    {"HotkeyLocked", [](RecordingPlatform& p) { p.shortcuts.at("CommandOrControl+Shift+P")(); },
     true},
    {"TrayReadOnly", [](RecordingPlatform& p) { p.fireTrayAction("start_pause"); }, false},
    {"MiniTimerReadOnly", [](RecordingPlatform& p) { p.broadcast("timer-command", "toggle"); },
     false},
};

INSTANTIATE_TEST_SUITE_P(OutsideEntries, SyncLayerFailures, ::testing::ValuesIn(kOutsideEntries),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SyncLayerTest, ClosingTheDayDropsTheDayEndAlarm) {
    sync->start();
    startBlock();
    store->finishActive("completed");
    // Looks at the newest batch on each call, since a later batch takes the place of the one
    // before.
    const auto hasDayEnd = [this] {
        const auto& alarms = platform.alarmBatches.back();
        return std::any_of(alarms.begin(), alarms.end(),
                           [](const Alarm& alarm) { return alarm.id == "day-end"; });
    };
    // Finishing a block is not enough to drop this alarm; it goes when the day is closed.
    ASSERT_TRUE(hasDayEnd());
    store->closeDay(std::nullopt, "");
    EXPECT_FALSE(hasDayEnd());
}

TEST_F(SyncLayerTest, RenamingWhatTheRunningBlockIsAboutReachesTheTray) {
    sync->start();
    // Created through the store, because init has already loaded the project list.
    const Project beta = store->createProject(NewProject{"Beta", "#4D96FF", "📚", "", 1});
    startBlock();
    ASSERT_TRUE(state().active->block.projectId);
    const std::string running = *state().active->block.projectId;
    // Which project the planner picks is not assumed; the test reads it from the running block and
    // takes the other one as idle.
    const std::string idle = running == alpha.id ? beta.id : alpha.id;

    const std::size_t sent = platform.trayStatuses.size();
    ProjectChanges other;
    other.name = "Gamma";
    store->updateProject(idle, other);
    // A rename that the tray text doesn't mention must send no new status.
    EXPECT_EQ(platform.trayStatuses.size(), sent);

    ProjectChanges renamed;
    renamed.name = "Thesis";
    store->updateProject(running, renamed);
    ASSERT_GT(platform.trayStatuses.size(), sent);
    EXPECT_NE(platform.trayStatuses.back().tooltip.find("Thesis"), std::string::npos)
        << platform.trayStatuses.back().tooltip;
}

TEST_F(SyncLayerTest, PhaseChangesRingOnceForTheBlockSeenBefore) {
    sync->start();
    startBlock();
    // This tick notes the running phase. The sounds below come from changes against the phase last
    // seen.
    sync->syncTick();
    const int played = audio.played;
    const std::int64_t bellAt = *platform.trayStatuses.back().endsAt;

    // The bell is at 09:55 and the clock goes to 09:54, so the phase changes to wrap-up and sounds
    // once; the next tick sees the same phase and stays silent.
    clock = bellAt - MINUTE_MS; // inside the two-minute wrap-up
    sync->syncTick();
    EXPECT_EQ(audio.played, played + 1);
    sync->syncTick();
    EXPECT_EQ(audio.played, played + 1);

    const std::size_t batches = platform.alarmBatches.size();
    clock = bellAt;
    // Reaching the bell is the second phase change: one more sound, the check-in moment and a new
    // tray state.
    sync->syncTick();
    EXPECT_EQ(audio.played, played + 2);
    ASSERT_TRUE(state().moment);
    EXPECT_EQ(state().moment->pose, "checkin");
    EXPECT_EQ(platform.trayStatuses.back().state, "bell");
    // The host keeps the list holding this bell: its ticker may not have fired it yet.
    EXPECT_EQ(platform.alarmBatches.size(), batches);
}

TEST_F(SyncLayerTest, ABlockAlreadyPastItsBellRingsNothingAtStart) {
    startBlock();
    // The block is 55 minutes long, so it is five minutes past its bell before the layer first
    // sees it. That first view is the starting point and not a change.
    advance(60);
    const int played = audio.played;
    sync->start();
    sync->syncTick();
    EXPECT_EQ(audio.played, played);
    EXPECT_FALSE(state().moment && state().moment->pose == "checkin");
}

TEST_F(SyncLayerTest, WakeRecordsTheAwayGap) {
    sync->start();
    startBlock();
    advance(20);
    // The length passed with the wake event is what ends up as the away gap in the state.
    platform.fireWake(20 * MINUTE_MS);
    EXPECT_EQ(state().awayGapMs, 20 * MINUTE_MS);

    settings({{"featureFlags", {{"awayDetection", false}}}});
    // Clears the first gap, so the zero expected at the end can only hold if the second wake was
    // ignored.
    store->resolveAway(false);
    advance(20);
    platform.fireWake(20 * MINUTE_MS);
    EXPECT_EQ(state().awayGapMs, 0);
}

TEST_F(SyncLayerTest, HotkeysFollowTheirTexts) {
    sync->start();
    std::size_t from = platform.calls.size();
    settings({{"hotkeyStartPause", "CommandOrControl+Shift+O"}});
    // Changing one text registers the whole set again: everything is released first, then both
    // hotkeys are set, including the one that stayed the same.
    EXPECT_EQ(hotkeyCallsFrom(from),
              (std::vector<std::string>{"unregisterAllShortcuts",
                                        "registerShortcut:CommandOrControl+Shift+Space",
                                        "registerShortcut:CommandOrControl+Shift+O"}));

    from = platform.calls.size();
    // An empty text means no hotkey, so after the release just the other one is registered.
    settings({{"hotkeyCapture", ""}});
    EXPECT_EQ(hotkeyCallsFrom(from),
              (std::vector<std::string>{"unregisterAllShortcuts",
                                        "registerShortcut:CommandOrControl+Shift+O"}));

    // A refused registration is not retried until a text changes.
    platform.refusedShortcuts = {"CommandOrControl+Shift+O"};
    from = platform.calls.size();
    sync->syncAll();
    EXPECT_TRUE(hotkeyCallsFrom(from).empty());
}

// Equal hotkeys would let the second registration silently replace the first: the one typed
// over the other is left out, whichever of the two it is, and the other keeps working.
TEST_F(SyncLayerTest, AHotkeyTypedOverTheOtherIsLeftOut) {
    sync->start();
    std::size_t from = platform.calls.size();
    // Differs from the default in case and in its name for the Ctrl key, yet it counts as the same
    // combination.
    settings({{"hotkeyCapture", "ctrl+shift+p"}});
    EXPECT_EQ(hotkeyCallsFrom(from),
              (std::vector<std::string>{"unregisterAllShortcuts",
                                        "registerShortcut:CommandOrControl+Shift+P"}));
    // No session exists, so start or pause opens the prompt. That shows the combination still
    // belongs to this action and not to capture.
    platform.shortcuts.at("CommandOrControl+Shift+P")();
    EXPECT_TRUE(state().sessionPromptOpen);
    // The settings hear which one was left out; the text alone would not tell them.
    EXPECT_EQ(platform.shortcutStatus.message().at("skipped"),
              (nlohmann::json{{"hotkeyCapture", "duplicate"}}));

    settings({{"hotkeyCapture", "Ctrl+Alt+K"}, {"hotkeyStartPause", "Ctrl+Alt+G"}});
    // Two different texts clear the duplicate note, so the next check starts from an empty list.
    EXPECT_EQ(platform.shortcutStatus.message().at("skipped"), nlohmann::json::object());
    from = platform.calls.size();
    // The reverse case: start or pause is now typed over capture, so capture keeps the combination
    // and the press below shows the capture window.
    settings({{"hotkeyStartPause", "Ctrl+Alt+K"}});
    EXPECT_EQ(hotkeyCallsFrom(from),
              (std::vector<std::string>{"unregisterAllShortcuts", "registerShortcut:Ctrl+Alt+K"}));
    platform.shortcuts.at("Ctrl+Alt+K")();
    EXPECT_EQ(count("showCapture"), 1u);
    EXPECT_EQ(platform.shortcutStatus.message().at("skipped"),
              (nlohmann::json{{"hotkeyStartPause", "duplicate"}}));
}

TEST_F(SyncLayerTest, CloseToTaskbarOnlyOnChange) {
    sync->start();
    settings({{"closeToTaskbar", false}});
    // An unrelated setting still causes a sync, but the close-to-taskbar value is unchanged and
    // must not be sent again.
    settings({{"soundVolume", 0.2}});
    EXPECT_EQ(count("setCloseToTaskbar:true"), 1u);
    EXPECT_EQ(count("setCloseToTaskbar:false"), 1u);
}

TEST_F(SyncLayerTest, MidnightReloadsTheDayOnlyWithoutABlock) {
    sync->start();
    clock = at("2024-03-05", "00:01");
    sync->syncTick();
    EXPECT_EQ(state().today, "2024-03-05");

    startBlock();
    // A day has passed with the block still active, so the tick leaves the date at 5 March; a
    // reload here would change the day under a running block.
    clock = at("2024-03-06", "00:01");
    sync->syncTick();
    EXPECT_EQ(state().today, "2024-03-05");
}

TEST_F(SyncLayerTest, StopReleasesEverything) {
    sync->start();
    sync->stop();
    // The platform may outlive the layer, so no listener that refers to it can remain.
    EXPECT_EQ(platform.listenerCount(), 0u);
    EXPECT_EQ(platform.calls.back(), "unregisterAllShortcuts");
    // A second stop does nothing, which the count of two below confirms.
    sync->stop();
    EXPECT_EQ(count("unregisterAllShortcuts"), 2u); // start's own pass, then stop's
}

} // namespace
} // namespace gw::test
