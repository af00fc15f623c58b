/*
 * Fills the working copy from the database. init() calls reload(), which reads settings, projects
 * and habits and then calls loadDay() for what depends on the date. Nested calls share one read
 * transaction, so all parts come from the same snapshot.
 */
#include "app/app_store.h"

#include <algorithm>

#include "core/block_rules.h"
#include "core/dates.h"
#include "core/day_rules.h"

namespace gw {

void AppStore::init() {
    act(Access::Read, [&] {
        reload();
        // Set last, so a failed load leaves the store not ready.
        work().ready = true;
        requestSync();
    });
}

void AppStore::reload() {
    act(Access::Read, [&] {
        auto& s = work();
        auto& r = repos();
        s.settings = mergeSettings(r.settings.getAll());
        s.projects = r.projects.list(true);
        s.habits = r.habits.list(true);
        s.parkingOpen = r.parking.countOpen();
        loadDay();
    });
}

void AppStore::loadDay() {
    act(Access::Read, [&] {
        auto& s = work();
        auto& r = repos();
        const std::int64_t at = now();
        // Taken from the clock first, because the plan, logs and tasks below are looked up by it;
        // loading after midnight moves to the new day.
        s.today = dateKey(at);
        s.plan = r.dayPlans.getByDate(s.today);
        const auto events = r.events.listBetween(startOfDay(addDays(s.today, -3)), at + DAY_MS);
        s.dayClose = dayCloseState(events, s.today);
        reloadBlocks();
        reloadHabitLogs();
        reloadTasks();

        s.active.reset();
        // Looked up without the plan, so a block left running from another day is found too.
        if (auto block = r.blocks.findActive()) {
            auto timer = r.blocks.getTimer(block->id);
            if (!timer) {
                // A block stored with no length would make every start-up fail; one minute lets
                // its bell ring so the user can finish it.
                const auto minutes = std::max<std::int64_t>(1, block->plannedMinutes);
                // Without a stored timer one is rebuilt from the block's start, or from now if it
                // has none. It lives only in memory, as this action just reads.
                timer = startTimer(block->actualStart.value_or(at), static_cast<int>(minutes),
                                   block->id, block->kind);
            }
            s.active = ActiveBlock{*block, *timer};
        }
    });
}

} // namespace gw
