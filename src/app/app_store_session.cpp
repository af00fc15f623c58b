#include "app/app_store.h"

#include <algorithm>

#include "core/block_rules.h"
#include "core/dates.h"
#include "core/day_rules.h"
#include "core/task_triage.h"

namespace gw {

// The projects proposed by suggestFocusProjects go through preferStartWith, which also gets the
// startWith choice of the day close and the same daily limit.
std::vector<std::string> AppStore::suggestFocus() const {
    const auto& s = current();
    const auto worked = repos().projects.lastWorked();
    const LastWorked lastWorked(worked.begin(), worked.end());
    const auto ids =
        suggestFocusProjects(s.projects, lastWorked, s.today, s.settings.focusProjectsPerDay);
    return preferStartWith(ids, s.dayClose.startWith, s.projects, s.settings.focusProjectsPerDay);
}

// A running timer pushes the start back: with 7 minutes remaining, the session is drafted from 7
// minutes after now.
std::int64_t AppStore::sessionStart() const {
    const auto& s = current();
    const std::int64_t at = now();
    if (!s.active) {
        return at;
    }
    return at + viewTimer(s.active->timer, at, timerConfigFrom(s.settings)).remainingMs;
}

std::vector<DraftBlock> AppStore::draftSession(std::int64_t minutes, const std::string& energy,
                                               const std::vector<std::string>& focusProjectIds,
                                               const std::vector<std::string>& habitIds) const {
    const auto& s = current();
    // Any status but "planned" counts as started, skipped blocks included, so their habits also
    // end up in doneHabitIds below.
    std::vector<Block> started;
    for (const auto& block : s.blocks) {
        if (block.status != "planned") {
            started.push_back(block);
        }
    }

    SessionInput input;
    input.start = sessionStart();
    input.minutes = minutes;
    input.settings = s.settings;
    input.workMinutes = blockMinutesFor(energy, s.settings);
    input.focusProjects = weighted(focusProjectIds);
    input.tasksFirst = tasksFirstItems(s.tasks, s.today, s.settings.quickTasksMinutes, started);
    // A habit must be both active and asked for by the caller to be offered.
    for (const auto& habit : s.habits) {
        if (habit.active &&
            std::find(habitIds.begin(), habitIds.end(), habit.id) != habitIds.end()) {
            input.habits.push_back(habit);
        }
    }
    for (const auto& log : s.habitLogs) {
        if (log.date == s.today) {
            input.doneHabitIds.push_back(log.habitId);
        }
    }
    for (const auto& block : started) {
        if (block.habitId) {
            input.doneHabitIds.push_back(*block.habitId);
        }
    }
    return buildSession(input);
}

void AppStore::savePlan(const std::string& energy, const std::vector<std::string>& focusProjectIds,
                        const std::vector<DraftBlock>& drafts, std::int64_t minutes) {
    act(Access::Write, [&] {
        auto& s = work();
        auto& r = repos();
        const bool existed = s.plan.has_value();
        const std::int64_t at = now();

        DayPlan plan = r.dayPlans.upsert(s.today, energy, focusProjectIds);
        r.dayPlans.setSession(plan.id, at, minutes);
        r.blocks.removePending(plan.id);

        const auto remaining = static_cast<std::int64_t>(r.blocks.listByPlan(plan.id).size());
        auto records = toBlockRecords(drafts, plan.id, repos().makeId, at);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].sortOrder = remaining + static_cast<std::int64_t>(i);
        }
        r.blocks.insertMany(records);

        const auto count = static_cast<std::int64_t>(records.size());
        log().planSaved(!existed, plan.id, energy, count);
        log().sessionPlanned(plan.id, minutes, count);

        // A length outside the remembered range is planned all the same but not remembered:
        // it would read back as the default anyway.
        const SettingsValues remembered{{"sessionMinutes", nlohmann::json(minutes)}};
        if (minutes != s.settings.sessionMinutes && !unfitSettingKey(remembered)) {
            updateSettings(remembered);
        }
        plan.sessionStartedAt = at;
        plan.sessionMinutes = minutes;
        s.plan = plan;
        reloadBlocks();
        retime();
        requestSync();
    });
}

bool AppStore::sessionLive() const {
    return sessionLive(now());
}

bool AppStore::sessionLive(std::int64_t at) const {
    const auto& s = current();
    // Without a plan there is no live session, and the first test also guards the dereference.
    return s.plan && isSessionLive(s.blocks, *s.plan, at, s.settings.sessionGapMinutes);
}

void AppStore::openSessionPrompt() {
    // The flag exists only in the state, so no repository access is requested.
    act(Access::None, [&] { work().sessionPromptOpen = true; });
}

void AppStore::closeSessionPrompt() {
    act(Access::None, [&] { work().sessionPromptOpen = false; });
}

void AppStore::startSession(std::int64_t minutes, bool starter) {
    act(Access::Write, [&] {
        auto& s = work();
        s.sessionPromptOpen = false;
        // Without a plan the energy falls back to "medium"; without focus projects the suggested
        // ones are used. Both results are copies, which matters because savePlan replaces s.plan
        // while it is still using them.
        const std::string energy = s.plan ? s.plan->energyLevel : "medium";
        const auto focus =
            s.plan && !s.plan->focusProjectIds.empty() ? s.plan->focusProjectIds : suggestFocus();
        std::vector<std::string> habitIds;
        for (const auto& habit : s.habits) {
            if (habit.active && !habit.deletedAt) {
                habitIds.push_back(habit.id);
            }
        }
        // The draft is complete before savePlan runs, so it is built from the blocks as they stood
        // before the pending ones are removed.
        savePlan(energy, focus, draftSession(minutes, energy, focus, habitIds), minutes);
        startBlock(std::nullopt, starter ? std::optional(s.settings.starterMinutes) : std::nullopt);
    });
}

void AppStore::continueSession(bool starter) {
    act(Access::Write, [&] {
        auto& s = work();
        // Closed before the plan is checked, so the prompt goes away even when there is nothing to
        // continue.
        s.sessionPromptOpen = false;
        if (!s.plan) {
            return;
        }
        const std::int64_t at = now();
        // The new length is what pendingMinutes gives for the current blocks, not the length
        // chosen when the session was planned.
        const std::int64_t minutes = pendingMinutes(s.blocks);
        repos().dayPlans.setSession(s.plan->id, at, minutes);
        log().sessionContinued(s.plan->id, minutes);
        s.plan->sessionStartedAt = at;
        s.plan->sessionMinutes = minutes;
        retime();
        startBlock(std::nullopt, starter ? std::optional(s.settings.starterMinutes) : std::nullopt);
    });
}

// Does nothing while a block is active. With a live session and a pending block it starts at once;
// in all other cases it opens the prompt.
void AppStore::quickStart(std::optional<int> starterMinutes) {
    act(Access::Write, [&] {
        auto& s = work();
        if (s.active) {
            return;
        }
        if (sessionLive() && nextPendingBlock(s.blocks)) {
            startBlock(std::nullopt, starterMinutes);
            return;
        }
        s.sessionPromptOpen = true;
        Platform* platform = services().platform;
        // The pointer is captured by value, because the callback outlives this lambda's locals.
        // With no platform, only the prompt flag changes.
        afterCommit([platform] {
            if (platform != nullptr) {
                platform->showMain();
            }
        });
    });
}

} // namespace gw
