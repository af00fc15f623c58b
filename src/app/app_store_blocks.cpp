#include "app/app_store.h"

#include <algorithm>

#include "app/sound_player.h"
#include "core/block_rules.h"
#include "core/day_rules.h"
#include "core/plain_text.h"

namespace gw {

void AppStore::startBlock(const std::optional<std::string>& blockId,
                          std::optional<int> starterMinutes) {
    act(Access::Write, [&] {
        auto& s = work();
        // A named block must still be waiting, or nothing changes: an unknown, running or
        // finished block must not end the running one. Without a name, the running block is
        // finished even when nothing follows it (Start on the last block ends the session).
        if (blockId && !waitingBlock(s.blocks, *blockId)) {
            return;
        }
        if (s.active) {
            const std::int64_t at = now();
            // The phase decides how the old block ends: once its bell is ringing it counts as
            // completed, before that as skipped.
            const auto phase = viewTimer(s.active->timer, at, timerConfigFrom(s.settings)).phase;
            finishActive(phase == TimerPhase::Bell ? "completed" : "skipped");
        }
        // Chosen after the finish, which re-times the plan.
        const std::optional<Block> target =
            blockId ? waitingBlock(s.blocks, *blockId) : nextPendingBlock(s.blocks);
        // Returning here keeps the finish above. It also covers a named block that is no longer in
        // the list after the finish reloaded it.
        if (!target) {
            return;
        }

        const std::int64_t at = now();
        // A starter length replaces the planned one in the timer, the row and the copy, so the
        // re-timing works with the short run.
        const int length =
            starterMinutes ? *starterMinutes : static_cast<int>(target->plannedMinutes);
        TimerState timer = startTimer(at, length, target->id, target->kind);
        if (starterMinutes) {
            timer.shortRun = true;
        }

        repos().blocks.update(target->id, {{"status", std::string("active")},
                                           {"actualStart", at},
                                           {"plannedMinutes", static_cast<std::int64_t>(length)}});
        // Lateness is in milliseconds and never negative: five minutes late gives 300000, five
        // minutes early gives 0.
        log().blockStarted(*target, std::max<std::int64_t>(0, at - target->plannedStart),
                           starterMinutes ? std::optional<std::int64_t>(length) : std::nullopt);

        // Repeats the row update on the copy, since the blocks are not read again here; a field
        // added to the update above must be added here too.
        Block started = *target;
        started.status = "active";
        started.actualStart = at;
        started.plannedMinutes = length;
        for (auto& block : s.blocks) {
            if (block.id == started.id) {
                block = started;
            }
        }
        s.lastFinished.reset();
        setActive(started, timer);
        retime();
        requestSync();

        if (s.settings.openMiniTimerOnStart) {
            Platform* platform = services().platform;
            // Queued so that the window appears only once the start is committed and published.
            afterCommit([platform] {
                if (platform != nullptr) {
                    platform->setMiniTimerVisible(true);
                }
            });
        }
    });
}

// Timer operations return the timer unchanged when they do not apply, so equality means no event,
// no write and false to the caller. Must run inside a write action.
bool AppStore::changeTimer(const TimerState& next, const std::function<void()>& logEvent) {
    auto& s = work();
    if (!s.active || next == s.active->timer) {
        return false;
    }
    logEvent();
    setActive(s.active->block, next);
    retime();
    requestSync();
    return true;
}

// With no running block the same control starts one through quickStart().
void AppStore::togglePause() {
    act(Access::Write, [&] {
        auto& s = work();
        if (!s.active) {
            quickStart();
            return;
        }
        const auto next = togglePauseTimer(s.active->timer, now());
        const std::string id = s.active->block.id;
        changeTimer(next, [&] {
            if (next.status == TimerStatus::Paused) {
                log().blockPaused(id);
            } else {
                log().blockResumed(id);
            }
        });
    });
}

void AppStore::runActiveFor(int minutes) {
    act(Access::Write, [&] {
        auto& s = work();
        if (!s.active) {
            return;
        }
        const auto next = runTimerFor(s.active->timer, now(), minutes);
        const std::string id = s.active->block.id;
        changeTimer(next, [&] { log().blockResumedFor(id, minutes); });
    });
}

bool AppStore::extend() {
    bool extended = false;
    act(Access::Write, [&] {
        auto& s = work();
        if (!s.active) {
            return;
        }
        const auto before = s.active->timer;
        const auto next = extendTimer(before, timerConfigFrom(s.settings));
        const Block block = s.active->block;
        // The event gets the minutes really added, taken from the difference in extendedMs: a rise
        // of five times MINUTE_MS is logged as 5.
        extended = changeTimer(next, [&] {
            const double added = static_cast<double>(next.extendedMs - before.extendedMs);
            log().blockExtended(block.id, added / static_cast<double>(MINUTE_MS), block.projectId);
        });
    });
    return extended;
}

void AppStore::finishActive(const std::string& reason, const std::optional<std::string>& breadcrumb,
                            const std::optional<std::string>& habitResult) {
    act(Access::Write, [&] {
        auto& s = work();
        if (!s.active) {
            return;
        }
        const ActiveBlock finished = *s.active;
        const Block& block = finished.block;
        const bool skipped = reason == "skipped";
        const std::int64_t minutes = writeFinish(block, finished.timer, reason);
        const std::string status = skipped ? "skipped" : "done";

        s.active.reset();
        s.lastFinished =
            LastFinished{block.id, block.kind, block.projectId, block.habitId, minutes, status};

        // A project gone meanwhile has no row to keep the note; the screen says it was not saved.
        if (breadcrumb && block.projectId && !trimmed(*breadcrumb).empty() &&
            findProject(*block.projectId) != nullptr) {
            saveBreadcrumb(*block.projectId, *breadcrumb);
        }
        if (habitResult && block.habitId) {
            logHabit(*block.habitId, *habitResult);
        } else if (block.kind == "work" && !skipped) {
            const Project* project = block.projectId ? findProject(*block.projectId) : nullptr;
            celebrate("celebrate", "blockDone",
                      {{"minutes", minutes}, {"project", project ? project->name : ""}}, true);
            sound("success");
        }

        if (s.plan && block.dayPlanId == s.plan->id) {
            reloadBlocks();
        } else {
            loadDay();
        }
        retime();

        if (!skipped && s.plan && s.plan->sessionStartedAt && pendingBlocks(s.blocks).empty()) {
            const std::int64_t total = sessionFocusMinutes(s.blocks, *s.plan);
            if (total > 0) {
                celebrate("celebrate", "sessionDone", {{"minutes", total}}, true);
            }
        }
        requestSync();
    });
}

std::int64_t AppStore::writeFinish(const Block& block, const TimerState& timer,
                                   const std::string& reason) {
    const std::int64_t at = now();
    const bool skipped = reason == "skipped";
    const std::int64_t minutes = elapsedMinutes(endTimer(timer, at, reason), at);
    Patch patch{{"status", std::string(skipped ? "skipped" : "done")},
                {"actualEnd", at},
                {"actualMinutes", minutes}};
    // A start still to come (a file from a clock that was ahead) would leave the end before it.
    if (block.actualStart && *block.actualStart > at) {
        patch.emplace_back("actualStart", at);
    }
    repos().blocks.update(block.id, patch);
    repos().blocks.setTimer(block.id, std::nullopt);
    log().blockFinished(skipped, block, minutes);
    return minutes;
}

void AppStore::setAwayGap(std::int64_t ms) {
    act(Access::None, [&] { work().awayGapMs = ms; });
}

// The gap is cleared whatever the answer. Counting it leaves the timer alone; otherwise it is
// added as paused time, so a ten-minute gap does not use up ten minutes of the block. No event is
// logged for this.
void AppStore::resolveAway(bool countIt) {
    act(Access::Write, [&] {
        auto& s = work();
        const std::int64_t gap = s.awayGapMs;
        s.awayGapMs = 0;
        if (countIt || !s.active || gap <= 0) {
            return;
        }
        setActive(s.active->block, addPausedTime(s.active->timer, gap));
        retime();
        requestSync();
    });
}

void AppStore::followClockShift(std::int64_t shiftMs) {
    act(Access::Write, [&] {
        auto& s = work();
        if (!s.active) {
            return;
        }
        const TimerState next = gw::followClockShift(s.active->timer, shiftMs);
        if (next == s.active->timer) {
            return;
        }
        // The block's start moves too, so that its stored end never comes before it.
        Block moved = s.active->block;
        if (moved.actualStart) {
            *moved.actualStart += shiftMs;
            repos().blocks.update(moved.id, {{"actualStart", *moved.actualStart}});
        }
        for (auto& block : s.blocks) {
            if (block.id == moved.id) {
                block = moved;
            }
        }
        setActive(moved, next);
        retime();
        requestSync();
    });
}

void AppStore::clearLastFinished() {
    act(Access::None, [&] { work().lastFinished.reset(); });
}

void AppStore::celebrate(const std::string& pose, const std::string& text,
                         const nlohmann::json& params, bool confetti) {
    act(Access::None, [&] {
        auto& s = work();
        if (!s.settings.mascotEnabled) {
            return;
        }
        // A new moment overwrites one still showing, and the higher key tells two equal ones
        // apart.
        s.moment = Moment{pose, text, params, confetti, ++momentCount_};
    });
}

void AppStore::sound(const std::string& name) {
    // Asks for the player directly because services() throws when nothing is set, while a missing
    // player should just mean silence.
    SoundPlayer* player = hasServices_ ? services_.sounds : nullptr;
    if (player == nullptr) {
        return;
    }
    // The settings are read when the sound plays. Inside an action that is after publishing, so a
    // change made by the same action already applies, and a rolled-back action stays silent.
    const auto play = [player, name, this] { player->sound(name, state_.settings); };
    if (depth_ > 0) {
        afterCommit(play);
    } else {
        play();
    }
}

void AppStore::dismissMoment() {
    act(Access::None, [&] { work().moment.reset(); });
}

} // namespace gw
