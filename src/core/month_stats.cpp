/*
 * Gathers one month's work blocks, habit logs and finished tasks into figures per date, then sums
 * them up and grades a day's focus. monthStats filters each source by date text and adds to the
 * day's entry, which is made on first use; days left with nothing are dropped at the end.
 */
#include "core/month_stats.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/dates.h"
#include "core/habits.h"

namespace gw {

MonthStats monthStats(std::string_view month, const std::vector<DayPlan>& plans,
                      const std::vector<Block>& blocks, const std::vector<HabitLog>& habitLogs,
                      const std::vector<Task>& tasks) {
    const std::string prefix = std::string(month) + "-";
    const auto inMonth = [&](std::string_view date) { return date.starts_with(prefix); };
    MonthStats stats;
    const auto dayOf = [&](const std::string& date) -> DayFigures& {
        auto& figures = stats[date];
        figures.date = date;
        return figures;
    };

    // Blocks are dated through their plan; a block whose plan is outside the month finds no entry
    // here and is left out.
    std::unordered_map<std::string, std::string> planDates;
    for (const auto& plan : plans) {
        if (inMonth(plan.date)) {
            planDates.emplace(plan.id, plan.date);
        }
    }
    for (const auto& block : blocks) {
        const auto plan = planDates.find(block.dayPlanId);
        if (plan == planDates.end() || block.deletedAt || block.kind != "work" ||
            (block.status != "done" && block.status != "skipped")) {
            continue;
        }
        auto& day = dayOf(plan->second);
        // Skipped blocks add their minutes but no done count: one done with 25 and one skipped
        // with 10 give 35 minutes and 1 block.
        day.focusMinutes += std::max<std::int64_t>(0, block.actualMinutes.value_or(0));
        day.workBlocksDone += block.status == "done" ? 1 : 0;
    }

    // The last log of each habit on each date decides.
    std::map<std::pair<std::string, std::string>, std::string> lastResult;
    for (const auto& log : habitLogs) {
        if (!log.deletedAt && inMonth(log.date)) {
            // Later entries in the list overwrite earlier ones, so a kept result followed by one
            // that is not kept counts for nothing.
            lastResult[{log.date, log.habitId}] = log.result;
        }
    }
    for (const auto& [key, result] : lastResult) {
        if (isKeptResult(result)) {
            ++dayOf(key.first).habitsKept;
        }
    }

    for (const auto& task : tasks) {
        if (task.done && !task.deletedAt && task.doneAt) {
            const std::string date = dateKey(*task.doneAt);
            if (inMonth(date)) {
                ++dayOf(date).tasksDone;
            }
        }
    }

    // A skipped block with no minutes leaves such an entry.
    std::erase_if(stats, [](const auto& entry) {
        const auto& d = entry.second;
        return d.focusMinutes == 0 && d.workBlocksDone == 0 && d.habitsKept == 0 &&
               d.tasksDone == 0;
    });
    return stats;
}

MonthTotals monthTotals(const MonthStats& stats) {
    MonthTotals totals;
    for (const auto& [date, day] : stats) {
        totals.focusMinutes += day.focusMinutes;
        totals.daysWithFocus += day.focusMinutes > 0 ? 1 : 0;
        totals.habitsKept += day.habitsKept;
        totals.tasksDone += day.tasksDone;
    }
    return totals;
}

int heatLevel(std::int64_t focusMinutes) {
    if (focusMinutes <= 0) {
        return 0;
    }
    // Each bound belongs to the level above it: 89 minutes give level 2 and 90 give level 3.
    if (focusMinutes < 30) {
        return 1;
    }
    if (focusMinutes < 90) {
        return 2;
    }
    return focusMinutes < 180 ? 3 : 4;
}

} // namespace gw
