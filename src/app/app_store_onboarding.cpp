/*
 * Stores everything the tour collected inside one outer write act: projects first, then habits,
 * then the settings patch.
 */
#include "app/app_store.h"

namespace gw {

void AppStore::finishTour(const TourAnswers& answers) {
    act(Access::Write, [&] {
        for (const auto& project : answers.projects) {
            createProject(project);
        }
        for (const auto& habit : answers.habits) {
            createHabit(habit);
        }
        updateSettings(answers.settings);
    });
}

} // namespace gw
