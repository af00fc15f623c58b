#pragma once

#include <string_view>
#include <vector>

#include "core/day_review.h"
#include "core/month_stats.h"
#include "storage/repositories.h"

namespace gw {

// The plans whose date is a day that exists, in their order. A plan dated "garbage", "" or
// "2026-13-45" (written by another program) cannot be placed in history or a month; it is left
// out, and handed to `unreadable` when given so the caller can name it.
std::vector<DayPlan> readableDayPlans(std::vector<DayPlan> plans,
                                      std::vector<DayPlan>* unreadable = nullptr);

// The review of the plan's day: its blocks, every project and habit (archived and paused ones
// too), that date's habit logs, the events from its local midnight to the next, and the number
// of open parked thoughts now.
DaySummary daySummary(Repositories& repos, const DayPlan& plan);

// The month's figures, day by day, for a month key (YYYY-MM).
MonthStats monthProgress(Repositories& repos, std::string_view month);

} // namespace gw
