#include "app/sync_layer.h"

#include <utility>

#include "app/sound_player.h"
#include "app/sync_rules.h"
#include "core/dates.h"
#include "core/feature_flags.h"

namespace gw {

SyncLayer::SyncLayer(AppStore& store, Platform& platform, SoundPlayer* sounds, Navigate navigate,
                     Clock now, const TextCatalogue& texts)
    : store_(store), platform_(platform), sounds_(sounds), navigate_(std::move(navigate)),
      now_(std::move(now)), texts_(texts) {}

SyncLayer::~SyncLayer() {
    // The subscribed callbacks capture this, so they have to be removed before the members go
    // away.
    stop();
}

void SyncLayer::start() {
    if (running_) {
        return;
    }
    running_ = true;
    sentCloseToTaskbar_.reset();
    sentHotkeys_.reset();
    seenPhase_ = TimerPhase::Idle;
    seenBlockId_.reset();
    reloading_ = false;
    lastReading_.reset();

    unsubscribes_.push_back(platform_.onTrayAction([this](const std::string& action) {
        if (action == "start_pause") {
            guarded("start or pause from the tray", [this] { store_.togglePause(); });
        } else if (action == "capture") {
            platform_.showCapture();
        } else if (action == "mini") {
            platform_.setMiniTimerVisible(true);
        }
    }));
    unsubscribes_.push_back(
        platform_.listen("timer-command", [this](const nlohmann::json& payload) {
            if (payload.is_string()) {
                onTimerCommand(payload.get<std::string>());
            }
        }));
    unsubscribes_.push_back(
        platform_.listen("timer-request", [this](const nlohmann::json&) { pushTimerState(); }));
    unsubscribes_.push_back(platform_.listen("parking-changed", [this](const nlohmann::json&) {
        guarded("reload the parking lot", [this] { store_.refreshParking(); });
    }));
    unsubscribes_.push_back(platform_.listen("tasks-changed", [this](const nlohmann::json&) {
        guarded("reload the tasks", [this] { store_.refreshTasks(); });
    }));
    unsubscribes_.push_back(platform_.onWake([this](std::int64_t gap) { onWake(gap); }));
    unsubscribes_.push_back(platform_.onAlarm([this](const std::string& id) {
        // Screens that depend on the time of day look again; the bell's own sounds come from
        // syncTick.
        if (id == "day-end") {
            guarded("look again at the end of the day", [this] { store_.notifyChanged(); });
        }
    }));
    unsubscribes_.push_back(store_.onSyncNeeded([this] { syncAll(); }));
    unsubscribes_.push_back(
        store_.subscribe([this](const AppState& state, const AppState& previous) {
            if (!(state.settings == previous.settings)) {
                syncFocusNoise();
                syncCloseToTaskbar();
            }
        }));

    syncAll();
    syncTick();
}

void SyncLayer::stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    for (const auto& unsubscribe : unsubscribes_) {
        unsubscribe();
    }
    unsubscribes_.clear();
    if (sounds_) {
        sounds_->setFocusNoise(std::nullopt, 0);
    }
    platform_.unregisterAllShortcuts();
}

void SyncLayer::guarded(const char* what, std::function<void()> action) {
    store_.actions().run(std::move(action),
                         [this, what](const std::optional<ActionFailure>& failure) {
                             if (failure && onFailure_) {
                                 onFailure_(what, failure->text, failure->source);
                             }
                         });
}

// Commands that match no branch are ignored.
void SyncLayer::onTimerCommand(const std::string& command) {
    if (command == "toggle") {
        guarded("start or pause from the mini timer", [this] { store_.togglePause(); });
    } else if (command == "extend") {
        guarded("extend from the mini timer", [this] { store_.extend(); });
    } else if (command == "hide-mini") {
        platform_.setMiniTimerVisible(false);
    } else if (command == "wrap") {
        platform_.showMain();
        navigate_("/focus?wrap=1");
    } else if (command == "open") {
        platform_.showMain();
        navigate_("/focus");
    }
}

void SyncLayer::onWake(std::int64_t gapMs) {
    const AppState& state = store_.state();
    if (!state.active || !isFlagOn("awayDetection", state.settings.featureFlags)) {
        return;
    }
    const std::int64_t now = now_();
    // The loop was held up for gapMs until now, so the gap to examine runs from now - gapMs to
    // now.
    const std::int64_t away =
        detectAwayGap(state.active->timer, now - gapMs, now,
                      std::int64_t{state.settings.awayThresholdMinutes} * MINUTE_MS);
    // A gap already noted is kept: a second wake before awayGapMs returns to 0 does not overwrite
    // it.
    if (away > 0 && state.awayGapMs == 0) {
        guarded("note the time away", [this, away] { store_.setAwayGap(away); });
    }
    syncTick();
}

void SyncLayer::syncAll() {
    syncFocusNoise();
    syncCloseToTaskbar();
    pushTrayAndAlarms();
    pushTimerState();
    syncHotkeys();
}

void SyncLayer::syncFocusNoise() {
    if (!sounds_) {
        return;
    }
    const AppState& state = store_.state();
    sounds_->setFocusNoise(focusNoiseFor(state, now_()), state.settings.focusSoundVolume);
}

void SyncLayer::syncCloseToTaskbar() {
    const bool wanted = store_.state().settings.closeToTaskbar;
    // An empty optional differs from both true and false, so the first call after start sends the
    // value whichever it is.
    if (sentCloseToTaskbar_ != wanted) {
        sentCloseToTaskbar_ = wanted;
        platform_.setCloseToTaskbar(wanted);
    }
}

void SyncLayer::pushTrayAndAlarms() {
    const std::int64_t now = now_();
    pushTray(now);
    platform_.scheduleAlarms(alarmPlanFor(store_.state(), now, texts_));
}

void SyncLayer::pushTray(std::int64_t now) {
    platform_.setTrayStatus(trayStatusFor(store_.state(), now, texts_));
}

void SyncLayer::pushTimerState() {
    platform_.broadcast("timer-state", timerFeed(store_.state(), texts_));
}

void SyncLayer::syncHotkeys() {
    const Settings& settings = store_.state().settings;
    HotkeyPair hotkeys{settings.hotkeyCapture, settings.hotkeyStartPause};
    if (hotkeys == sentHotkeys_) {
        return;
    }
    // The desktop would let the second of two equal hotkeys silently replace the first.
    const auto clash = clashingHotkey(sentHotkeys_.value_or(HotkeyPair{}), hotkeys);
    sentHotkeys_ = std::move(hotkeys);
    platform_.unregisterAllShortcuts();
    if (!settings.hotkeyCapture.empty() && clash != HotkeyAction::Capture) {
        platform_.registerShortcut("hotkeyCapture", settings.hotkeyCapture,
                                   [this] { platform_.showCapture(); });
    }
    if (!settings.hotkeyStartPause.empty() && clash != HotkeyAction::StartPause) {
        platform_.registerShortcut("hotkeyStartPause", settings.hotkeyStartPause, [this] {
            guarded("start or pause from the hotkey", [this] { store_.togglePause(); });
        });
    }
    if (clash) {
        platform_.skipShortcut(clash == HotkeyAction::Capture ? "hotkeyCapture"
                                                              : "hotkeyStartPause",
                               std::string(kHotkeyDuplicate));
    }
}

void SyncLayer::reloadDay() {
    // Stays set through loadDay and syncAll, so a syncTick arriving meanwhile does not begin a
    // second load.
    reloading_ = true;
    try {
        store_.loadDay();
        syncAll();
    } catch (const std::exception&) {
        // The old day stays in the store; the next tick tries again.
    }
    reloading_ = false;
}

void SyncLayer::followWallClock(std::int64_t now) {
    if (!elapsed_) {
        return;
    }
    const ClockReading reading{now, elapsed_()};
    const auto previous = std::exchange(lastReading_, reading);
    if (!previous || !store_.state().active) {
        return;
    }
    if (const auto shift = wallClockShift(*previous, reading)) {
        guarded("follow the changed clock",
                [this, shift = *shift] { store_.followClockShift(shift); });
    }
}

void SyncLayer::syncTick() {
    const std::int64_t now = now_();
    followWallClock(now);
    const AppState& state = store_.state();
    if (dateKey(now) != state.today && !state.active && !reloading_) {
        reloadDay();
    }
    syncFocusNoise();
    if (!store_.state().active) {
        seenPhase_ = TimerPhase::Idle;
        seenBlockId_.reset();
        return;
    }
    // Copies: the actions below replace the store's state.
    const Block block = store_.state().active->block;
    const TimerPhase phase =
        viewTimer(store_.state().active->timer, now, timerConfigFrom(store_.state().settings))
            .phase;
    const bool sameBlock = seenBlockId_ == block.id;
    const bool changed = phase != seenPhase_;
    seenPhase_ = phase;
    seenBlockId_ = block.id;
    if (!sameBlock || !changed) {
        return;
    }
    if (phase == TimerPhase::WrapUp) {
        store_.sound("soft");
    } else if (phase == TimerPhase::Bell) {
        store_.sound("chime");
        if (block.kind == "work") {
            guarded("show the check-in", [this] { store_.celebrate("checkin", "checkin"); });
        }
        // The tray only. The host's ticker may not have fired this bell yet: a plan made now
        // leaves it out (it is no longer in the future), and replacing the list would lose
        // its notification.
        pushTray(now);
    }
}

} // namespace gw
