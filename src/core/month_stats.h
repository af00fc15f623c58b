#pragma once

// The month's progress day by day, behind the calendar's heat map.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace gw {

struct DayFigures {
    std::string date;
    std::int64_t focusMinutes = 0;
    std::int64_t workBlocksDone = 0;
    std::int64_t habitsKept = 0;
    std::int64_t tasksDone = 0;

    bool operator==(const DayFigures&) const = default;
};

// Date key -> figures; days with nothing to show are left out.
using MonthStats = std::map<std::string, DayFigures, std::less<>>;

MonthStats monthStats(std::string_view month, const std::vector<DayPlan>& plans,
                      const std::vector<Block>& blocks, const std::vector<HabitLog>& habitLogs,
                      const std::vector<Task>& tasks);

struct MonthTotals {
    std::int64_t focusMinutes = 0;
    std::int64_t daysWithFocus = 0;
    std::int64_t habitsKept = 0;
    std::int64_t tasksDone = 0;

    bool operator==(const MonthTotals&) const = default;
};

MonthTotals monthTotals(const MonthStats& stats);

// 0-4 for the calendar's shading.
int heatLevel(std::int64_t focusMinutes);

} // namespace gw
