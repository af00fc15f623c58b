/*
 * Writes a bundle of starting records through the ordinary repositories, inside one transaction.
 * Items are created in bundle order, which also sets their sort order.
 */
#include "storage/seed_data.h"

namespace gw {

void seedData(Repositories& repos, const SeedBundle& bundle) {
    repos.db.transaction([&] {
        for (const auto& seed : bundle.projects) {
            // The project comes first because its tasks need the generated id.
            const auto project = repos.projects.create(seed.project);
            for (const auto& title : seed.tasks) {
                NewTask task;
                task.title = title;
                task.projectId = project.id;
                repos.tasks.create(task);
            }
        }
        for (const auto& habit : bundle.habits) {
            repos.habits.create(habit);
        }
        for (const auto& text : bundle.parking) {
            repos.parking.create(text);
        }
        for (const auto& task : bundle.tasks) {
            NewTask oneOff = task;
            // Clears any project given, so the task is numbered among the one-off tasks.
            oneOff.projectId.reset();
            repos.tasks.create(oneOff);
        }
    });
}

} // namespace gw
