#include "app/app_store.h"

namespace gw {

// A past day's line and its event land together or not at all; today's plan in the state
// follows when the date is today.
void AppStore::setDayReflection(const std::string& date, const std::string& text) {
    act(Access::Write, [&] {
        const auto plan = repos().dayPlans.getByDate(date);
        if (!plan) {
            return;
        }
        repos().dayPlans.setReflection(plan->id, text);
        log().dayReflected(plan->id);
        auto& s = work();
        if (s.plan && s.plan->id == plan->id) {
            s.plan->reflection = text;
        }
    });
}

} // namespace gw
