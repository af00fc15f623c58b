/*
 * Stores the day's reflection and closes the day. Each action writes its rows and event and then
 * sets the matching field in the working copy, so the screens need no reload. Closing may also
 * save a project's next step, as a nested action.
 */
#include "app/app_store.h"

#include "core/dates.h"
#include "core/plain_text.h"

namespace gw {

void AppStore::setReflection(const std::string& text) {
    act(Access::Write, [&] {
        auto& s = work();
        if (!s.plan) {
            return;
        }
        repos().dayPlans.setReflection(s.plan->id, text);
        log().dayReflected(s.plan->id);
        s.plan->reflection = text;
    });
}

void AppStore::closeDay(const std::optional<std::string>& projectId, const std::string& firstStep) {
    act(Access::Write, [&] {
        auto& s = work();
        const std::string date = s.today;
        if (projectId) {
            const Project* project = findProject(*projectId);
            // Copied out before saveBreadcrumb() runs, as the pointer may not outlive a change to
            // the projects. A step that differs only by outer spaces is not saved again, but
            // clearing an existing step is.
            const std::string note = project != nullptr ? project->nextStep : std::string();
            if (trimmed(firstStep) != note) {
                saveBreadcrumb(*projectId, firstStep);
            }
        }
        log().dayClosed(date, addDays(date, 1), projectId);
        s.dayClose.closedToday = true;
        celebrate("nod", "dayClosed");
        // The closed day no longer asks to be closed: the host drops its day-end alarm.
        requestSync();
    });
}

} // namespace gw
