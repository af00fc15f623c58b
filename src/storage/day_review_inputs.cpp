/*
 * Collects the records that one day's review works on. The parts that are the same for every day
 * are read once into a ReviewContext, which can serve many plans, while blocks, habit logs and
 * events are read per plan.
 */
#include "storage/day_review_inputs.h"

#include "core/dates.h"

namespace gw {

ReviewContext readReviewContext(Repositories& repos) {
    return {repos.projects.list(true), repos.habits.list(true), repos.parking.countOpen()};
}

DayReviewInput dayReviewInput(Repositories& repos, const ReviewContext& context,
                              const DayPlan& plan) {
    DayReviewInput input;
    input.date = plan.date;
    input.blocks = repos.blocks.listByPlan(plan.id);
    input.projects = context.projects;
    input.habits = context.habits;
    input.habitLogs = repos.habitLogs.listRange(plan.date, plan.date);
    // The end is the start of the next date, not 24 hours later, so a day of 23 or 25 hours is
    // still covered exactly.
    input.events =
        repos.events.listBetween(startOfDay(plan.date), startOfDay(addDays(plan.date, 1)));
    input.openParkingCount = context.openParkingCount;
    return input;
}

} // namespace gw
