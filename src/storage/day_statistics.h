#pragma once

#include <string_view>

#include "core/day_review.h"
#include "core/month_stats.h"
#include "storage/repositories.h"

namespace gw {

// The review of the plan's day: its blocks, every project and habit (archived and paused ones
// too), that date's habit logs, the events from its local midnight to the next, and the number
// of open parked thoughts now.
DaySummary daySummary(Repositories& repos, const DayPlan& plan);

// The month's figures, day by day, for a month key (YYYY-MM).
MonthStats monthProgress(Repositories& repos, std::string_view month);

} // namespace gw
