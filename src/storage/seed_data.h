#pragma once

#include <string>
#include <vector>

#include "storage/repositories.h"

namespace gw {

struct SeedProject {
    NewProject project{};
    std::vector<std::string> tasks{}; // titles of the project's own tasks, in order
};

struct SeedBundle {
    std::vector<SeedProject> projects{};
    std::vector<NewHabit> habits{};
    std::vector<std::string> parking{}; // open thoughts without a project
    std::vector<NewTask> tasks{};       // one-off tasks
};

// Creates the whole bundle or, when any write fails, nothing. Logs no events.
void seedData(Repositories& repos, const SeedBundle& bundle);

} // namespace gw
