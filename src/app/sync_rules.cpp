#include "app/sync_rules.h"

#include "core/dates.h"
#include "core/project_colour.h"
#include "core/timer_json.h"

namespace gw {
namespace {

std::string withBlank(const std::string& icon) {
    return icon.empty() ? "" : icon + " ";
}

// Rounds a started minute up: 60001 ms gives 2, 60000 gives 1, and zero or less gives 0.
std::int64_t minutesUp(std::int64_t ms) {
    return ms <= 0 ? 0 : (ms + MINUTE_MS - 1) / MINUTE_MS;
}

TrayStatus idleStatus(const TextCatalogue& texts) {
    TrayStatus status;
    status.tooltip = texts.lookup("tray.idle");
    status.state = "idle";
    return status;
}

// A work block's text depends on whether it can still be extended; if so, it names the length of
// the next extension in whole minutes.
std::string bellBody(const Block& block, const TimerView& view, const TextCatalogue& texts) {
    if (block.kind == "work") {
        return view.canExtend ? texts.lookup("notify.bellBody",
                                             {{"minutes", view.nextExtensionMs / MINUTE_MS}})
                              : texts.lookup("notify.capBody");
    }
    return texts.lookup(block.kind == "habit" ? "notify.habitBody" : "notify.breakBody");
}

// The end of the working day today, when the setting reads as a clock time.
std::optional<std::int64_t> dayEndAt(const AppState& state) {
    try {
        // Only a std::runtime_error counts as an unreadable setting; other exceptions pass on to
        // the caller.
        return atClockTime(state.today, state.settings.workEnd);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> hexColour(std::string_view colour) {
    return isProjectColour(colour) ? std::optional<std::string>(colour) : std::nullopt;
}

std::optional<BlockDisplay> activeDisplay(const AppState& state, const TextCatalogue& texts) {
    if (!state.active) {
        return std::nullopt;
    }
    return blockDisplay(state.active->block, {state.projects, state.habits, state.tasks, texts});
}

TrayStatus trayStatusFor(const AppState& state, std::int64_t now, const TextCatalogue& texts) {
    const auto display = activeDisplay(state, texts);
    if (!display) {
        return idleStatus(texts);
    }
    const TimerState& timer = state.active->timer;
    const TimerView view = viewTimer(timer, now, timerConfigFrom(state.settings));
    const TextParams named{{"title", display->title}};

    TrayStatus status;
    status.label = display->title;
    status.colour = hexColour(display->colour);
    // Tested before the phase, so a timer that is not running shows as paused even when its view
    // is at the bell. endsAt stays empty, so nothing counts down.
    if (timer.status != TimerStatus::Running) {
        status.title = "⏸";
        status.tooltip = texts.lookup("tray.paused", named);
        status.state = "paused";
        status.progress = view.progress;
    } else if (view.phase == TimerPhase::Bell) {
        status.title = withBlank(display->icon) + "✓";
        status.tooltip = texts.lookup("tray.bell", named);
        status.state = "bell";
        status.progress = 1;
    } else {
        status.tooltip = texts.lookup(
            "tray.running", {{"title", display->title}, {"minutes", minutesUp(view.remainingMs)}});
        // Gives the end instant rather than the time left, so viewTray can work out the countdown
        // at each tick without a new status.
        status.endsAt = view.bellAt;
        status.prefix = withBlank(display->icon);
        status.state = "running";
        status.totalMs = timerDurationMs(timer);
    }
    return status;
}

// The result is a complete list, built anew each time. Alarms are planned even with notifications
// off: the choice travels in each alarm's notify field, which raisesNotification reads.
std::vector<Alarm> alarmPlanFor(const AppState& state, std::int64_t now,
                                const TextCatalogue& texts) {
    std::vector<Alarm> plan;
    const bool notify = state.settings.notificationsEnabled;
    if (state.active && state.active->timer.status == TimerStatus::Running) {
        const Block& block = state.active->block;
        const TimerState& timer = state.active->timer;
        const TimerConfig config = timerConfigFrom(state.settings);
        const TimerView view = viewTimer(timer, now, config);
        if (view.bellAt) {
            const std::int64_t bellAt = *view.bellAt;
            const int wrapMinutes = state.settings.wrapUpMinutes;
            // With a bell at 10:00 and 5 wrap-up minutes this is 9:55. A plan made at 9:55 or
            // later leaves the wrap-up out but still holds the bell.
            const std::int64_t wrapAt = bellAt - wrapMinutes * MINUTE_MS;
            if (block.kind == "work" && wrapUpApplies(timer, config) && wrapAt > now) {
                plan.push_back({"wrap:" + block.id, wrapAt, texts.lookup("notify.wrapTitle"),
                                texts.lookup("notify.wrapBody", {{"count", wrapMinutes}}), notify});
            }
            if (bellAt > now) {
                const std::string title =
                    block.kind == "work"
                        ? texts.lookup("notify.bellTitle")
                        : texts.lookup("notify.transitionTitle",
                                       {{"title", activeDisplay(state, texts)->title}});
                // The block id in the alarm id ties the bell to its block. Blocks other than work
                // also carry their own title, and activeDisplay has a value here because
                // state.active was checked above.
                plan.push_back(
                    {"bell:" + block.id, bellAt, title, bellBody(block, view, texts), notify});
            }
        }
    }
    // Independent of the timer: it needs a plan for the day that has not been closed, and an end
    // still ahead. At the exact end instant it is already left out.
    if (state.plan && !state.dayClose.closedToday) {
        const auto endAt = dayEndAt(state);
        if (endAt && *endAt > now) {
            plan.push_back({"day-end", *endAt, texts.lookup("notify.dayEndTitle"),
                            texts.lookup("notify.dayEndBody"), notify});
        }
    }
    return plan;
}

// The feed carries the timer and its configuration, not a computed remaining time, so it takes no
// instant. active stays null unless a block is active.
nlohmann::json timerFeed(const AppState& state, const TextCatalogue& texts) {
    const TimerConfig config = timerConfigFrom(state.settings);
    nlohmann::json feed = {
        {"active", nullptr},
        {"cfg",
         {{"wrapUpMs", config.wrapUpMs}, {"capMs", config.capMs}, {"extendMs", config.extendMs}}},
        {"showNumbers", state.settings.showTimerNumbers},
    };
    if (const auto display = activeDisplay(state, texts)) {
        const Block& block = state.active->block;
        feed["active"] = {{"blockId", block.id},       {"kind", block.kind},
                          {"title", display->title},   {"icon", display->icon},
                          {"colour", display->colour}, {"timer", timerToJson(state.active->timer)}};
    }
    return feed;
}

std::optional<NoiseKind> focusNoiseFor(const AppState& state, std::int64_t now) {
    if (!state.settings.focusSound || !state.active || state.active->block.kind != "work") {
        return std::nullopt;
    }
    const TimerPhase phase =
        viewTimer(state.active->timer, now, timerConfigFrom(state.settings)).phase;
    // Any phase but these two, the bell included, gives no noise, so the next syncFocusNoise stops
    // whatever is playing.
    if (phase != TimerPhase::Focus && phase != TimerPhase::WrapUp) {
        return std::nullopt;
    }
    return noiseKindFromSetting(state.settings.focusSoundKind);
}

} // namespace gw
