#include "storage/day_statistics.h"

#include <cstdio>

#include "core/dates.h"
#include "storage/day_review_inputs.h"

namespace gw {

std::vector<DayPlan> readableDayPlans(std::vector<DayPlan> plans,
                                      std::vector<DayPlan>* unreadable) {
    std::vector<DayPlan> readable;
    for (auto& plan : plans) {
        if (isDateKey(plan.date)) {
            readable.push_back(std::move(plan));
        } else if (unreadable != nullptr) {
            unreadable->push_back(std::move(plan));
        }
    }
    return readable;
}

DaySummary daySummary(Repositories& repos, const DayPlan& plan) {
    return repos.db.readTransaction(
        [&] { return dayReview(dayReviewInput(repos, readReviewContext(repos), plan)); });
}

MonthStats monthProgress(Repositories& repos, std::string_view month) {
    const std::string prefix(month);
    return repos.db.readTransaction([&] {
        std::vector<DayPlan> plans;
        for (auto& plan : readableDayPlans(repos.dayPlans.list(allDayPlans))) {
            if (plan.date.starts_with(prefix)) {
                plans.push_back(std::move(plan));
            }
        }
        std::vector<std::string> planIds;
        for (const auto& plan : plans) {
            planIds.push_back(plan.id);
        }
        char lastDay[4];
        std::snprintf(lastDay, sizeof lastDay, "%02d", daysInMonth(month));
        return monthStats(month, plans, repos.blocks.listByPlans(planIds),
                          repos.habitLogs.listRange(prefix + "-01", prefix + "-" + lastDay),
                          repos.tasks.listAll());
    });
}

} // namespace gw
