#include "app/app_store.h"

#include <algorithm>

#include "core/active_timer.h"
#include "core/block_rules.h"
#include "core/dates.h"
#include "core/day_rules.h"

namespace gw {

void AppStore::init() {
    settleExtraActive();
    act(Access::Read, [&] {
        reload();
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
        s.today = dateKey(at);
        s.plan = r.dayPlans.getByDate(s.today);
        const auto events = r.events.listBetween(startOfDay(addDays(s.today, -3)), at + DAY_MS);
        s.dayClose = dayCloseState(events, s.today);
        reloadBlocks();
        reloadHabitLogs();
        reloadTasks();

        s.active.reset();
        if (auto block = r.blocks.findActive()) {
            s.active = ActiveBlock{*block, timerToRun(r.blocks.getTimer(block->id), *block, at)};
        }
    });
}

void AppStore::settleExtraActive() {
    std::size_t count = 0;
    act(Access::Read, [&] { count = repos().blocks.listActive().size(); });
    if (count < 2) {
        return; // no write lock taken for the usual file
    }
    act(Access::Write, [&] {
        auto& r = repos();
        const std::int64_t at = now();
        const auto active = r.blocks.listActive();
        for (std::size_t i = 1; i < active.size(); ++i) {
            const Block& block = active[i];
            writeFinish(block, timerToRun(r.blocks.getTimer(block.id), block, at), "skipped");
        }
    });
}

} // namespace gw
