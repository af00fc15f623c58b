#pragma once

// Gathering what the day review needs, shared by the day summary and the CSV history.

#include <cstdint>
#include <vector>

#include "core/day_review.h"
#include "storage/repositories.h"

namespace gw {

// Every live day plan: the limit is far beyond any real history.
inline constexpr std::int64_t allDayPlans = 100000;

// The parts of a day's review that do not depend on the day.
struct ReviewContext {
    std::vector<Project> projects;
    std::vector<Habit> habits;
    std::int64_t openParkingCount = 0;
};

ReviewContext readReviewContext(Repositories& repos);
DayReviewInput dayReviewInput(Repositories& repos, const ReviewContext& context,
                              const DayPlan& plan);

} // namespace gw
