#include "app/app_store.h"

#include <algorithm>
#include <stdexcept>

#include "core/block_rules.h"
#include "core/block_timing.h"
#include "core/dates.h"

namespace gw {

AppStore::AppStore(Clock now) : now_(std::move(now)) {
    state_.today = dateKey(now_());
}

AppStore::AppStore(Services services, Clock now) : AppStore(std::move(now)) {
    setServices(services);
}

void AppStore::setServices(Services services) {
    services_ = services;
    hasServices_ = true;
}

// Throws for a missing repository set as well as before setServices, so repos() can dereference
// the pointer unchecked.
const Services& AppStore::services() const {
    if (!hasServices_ || services_.repos == nullptr) {
        throw std::runtime_error("Services not initialised");
    }
    return services_;
}

Repositories& AppStore::repos() const {
    return *services().repos;
}

EventLog AppStore::log() const {
    return EventLog(repos().events);
}

AppStore::Unsubscribe AppStore::subscribe(Listener listener) {
    return listeners_.add(std::move(listener));
}

void AppStore::notifyChanged() {
    listeners_.notify(state_, state_);
}

AppStore::Unsubscribe AppStore::onSyncNeeded(std::function<void()> listener) {
    return syncListeners_.add(std::move(listener));
}

void AppStore::notifySync() {
    syncListeners_.notify();
}

void AppStore::act(Access access, const std::function<void()>& body) {
    if (depth_ > 0) {
        body();
        return;
    }
    if (access != Access::None) {
        services(); // fail before copying anything
        actions_.admit();
    }
    work_ = state_;
    syncWanted_ = false;
    effects_.clear();
    ++depth_;
    try {
        switch (access) {
        case Access::None:
            body();
            break;
        case Access::Read:
            repos().db.readTransaction(body);
            break;
        case Access::Write:
            repos().db.transaction(body);
            break;
        }
    } catch (...) {
        --depth_;
        effects_.clear();
        syncWanted_ = false;
        throw;
    }
    --depth_;
    publish();
}

void AppStore::publish() {
    AppState previous = std::move(state_);
    state_ = std::move(work_);
    // Taken out of the members before anyone is notified: a listener that starts another action
    // makes act() clear both, which would lose this action's signal and effects.
    const bool sync = std::exchange(syncWanted_, false);
    auto effects = std::exchange(effects_, {});
    listeners_.notify(state_, previous);
    if (sync) {
        notifySync();
    }
    for (const auto& effect : effects) {
        effect();
    }
}

void AppStore::retime() {
    auto& s = work();
    if (!s.plan) {
        return;
    }
    // The waiting blocks are laid out from the running block's expected end: with 12 minutes left
    // at 10:00 that is 10:12. Without a running block no end is passed.
    const std::int64_t at = now();
    std::optional<std::int64_t> activeEnd;
    if (s.active) {
        activeEnd = at + viewTimer(s.active->timer, at, timerConfigFrom(s.settings)).remainingMs;
    }
    const auto changes = retimePending(s.today, s.blocks, s.habits, s.settings, at, activeEnd);
    if (changes.empty()) {
        return;
    }
    for (const auto& change : changes) {
        repos().blocks.update(change.id, {{"plannedStart", change.plannedStart},
                                          {"plannedMinutes", change.plannedMinutes},
                                          {"sortOrder", change.sortOrder}});
        for (auto& block : s.blocks) {
            if (block.id == change.id) {
                block.plannedStart = change.plannedStart;
                block.plannedMinutes = change.plannedMinutes;
                block.sortOrder = change.sortOrder;
            }
        }
    }
    // The new sortOrder values can change the sequence, and the blocks are kept in sortBlocks
    // order.
    s.blocks = sortBlocks(s.blocks);
}

void AppStore::reloadBlocks() {
    auto& s = work();
    s.blocks = s.plan ? sortBlocks(repos().blocks.listByPlan(s.plan->id)) : std::vector<Block>{};
}

void AppStore::reloadHabitLogs() {
    auto& s = work();
    const std::string monthStart = monthKey(s.today) + "-01";
    const std::string twoDaysBefore = addDays(s.today, -2);
    // Date keys compare as text in calendar order. On 1 March the start is two days back, in
    // February; on 15 March it is 1 March.
    s.habitLogs = repos().habitLogs.listRange(std::min(monthStart, twoDaysBefore), s.today);
}

void AppStore::reloadTasks() {
    auto& s = work();
    s.tasks = repos().tasks.listOneOff(startOfDay(s.today));
}

void AppStore::setActive(const Block& block, const TimerState& timer) {
    repos().blocks.setTimer(block.id, timer);
    // The new value is built in full before it is assigned, so `block` may refer to the active
    // block being replaced.
    work().active = ActiveBlock{block, timer};
    requestSync();
}

// Returns today's plan, creating a medium-energy one with the suggested focus if there is none;
// only a creation is logged.
DayPlan AppStore::ensurePlan() {
    auto& s = work();
    if (!s.plan) {
        const auto focus = suggestFocus();
        s.plan = repos().dayPlans.upsert(s.today, "medium", focus);
        log().planCreatedQuick(s.plan->id);
    }
    return *s.plan;
}

// The pointer goes into the current project list and is good only until that list changes or the
// action publishes.
const Project* AppStore::findProject(const std::string& id) const {
    for (const auto& project : current().projects) {
        if (project.id == id) {
            return &project;
        }
    }
    return nullptr;
}

std::vector<FocusProject> AppStore::weighted(const std::vector<std::string>& projectIds) const {
    std::vector<FocusProject> focus;
    focus.reserve(projectIds.size());
    for (const auto& id : projectIds) {
        const Project* project = findProject(id);
        // An id without a loaded project keeps its place, with the neutral weight 1.0.
        focus.push_back({id, project != nullptr ? project->rotationWeight : 1.0});
    }
    return focus;
}

} // namespace gw
