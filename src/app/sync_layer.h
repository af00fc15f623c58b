#pragma once

// Keeps everything outside the main window's store in step with it: the tray and the alarms,
// the mini timer, the global hotkeys, close-to-taskbar and the focus noise; and turns what
// happens outside (tray choices, mini-timer buttons, waking from sleep, the day-end alarm) into
// store actions. The host drives syncTick once a second and when the main window gains focus or
// changes visibility.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_store.h"
#include "app/failure_source.h"
#include "app/platform.h"
#include "core/clock_change.h"
#include "core/hotkey_clash.h"
#include "core/texts.h"
#include "core/timer.h"
#include "storage/clock.h"

namespace gw {

class SoundPlayer;

class SyncLayer {
public:
    using Navigate = std::function<void(const std::string& route)>;
    // Told when an action started from outside the windows (tray, hotkey, mini timer, alarm,
    // wake) failed, and who refused it; the state is then as it was before.
    using OnFailure = FailureReporter;

    // `sounds` may be null (no focus noise).
    SyncLayer(AppStore& store, Platform& platform, SoundPlayer* sounds, Navigate navigate,
              Clock now = wallClockMs, const TextCatalogue& texts = englishTexts());
    SyncLayer(const SyncLayer&) = delete;
    SyncLayer& operator=(const SyncLayer&) = delete;
    ~SyncLayer();

    void setOnFailure(OnFailure onFailure) { onFailure_ = std::move(onFailure); }
    // A clock of real time, suspend included, read beside `now` at every tick to notice when
    // the wall clock is moved; without one a moved clock goes unnoticed.
    void setElapsedClock(Clock elapsed) { elapsed_ = std::move(elapsed); }

    // Subscribes, then syncs everything once and ticks once.
    void start();
    // Unsubscribes, silences the focus noise and releases the hotkeys. Safe to call twice.
    void stop();

    void syncAll();
    void syncTick();
    void syncFocusNoise();
    void syncCloseToTaskbar();
    void pushTrayAndAlarms();
    void pushTimerState();
    void syncHotkeys();

private:
    // Runs a store action for an outside caller, which cannot handle an exception (Qt's event
    // loop would end the program): a failure is reported instead. The action takes its turn in
    // the store's queue, so it may run later when the file is locked.
    void guarded(const char* what, std::function<void()> action);
    void pushTray(std::int64_t now);
    void onTimerCommand(const std::string& command);
    void onWake(std::int64_t gapMs);
    void followWallClock(std::int64_t now);
    void reloadDay();

    AppStore& store_;
    Platform& platform_;
    SoundPlayer* sounds_;
    Navigate navigate_;
    OnFailure onFailure_;
    Clock now_;
    Clock elapsed_;
    const TextCatalogue& texts_;

    bool running_ = false;
    std::vector<std::function<void()>> unsubscribes_;
    std::optional<bool> sentCloseToTaskbar_;
    std::optional<HotkeyPair> sentHotkeys_;
    TimerPhase seenPhase_ = TimerPhase::Idle;
    std::optional<std::string> seenBlockId_;
    bool reloading_ = false;
    std::optional<ClockReading> lastReading_;
};

} // namespace gw
