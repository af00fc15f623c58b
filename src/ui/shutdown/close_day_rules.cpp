/*
 * Finds the projects that can start tomorrow and the one to preselect. initialTomorrowProject
 * filters through tomorrowChoices first, so an id it returns is in that list.
 */
#include "ui/shutdown/close_day_rules.h"

#include <algorithm>

namespace gw {

std::vector<Project> tomorrowChoices(const AppState& state) {
    std::vector<Project> choices;
    for (const auto& project : state.projects)
        if (project.status == "active" && !project.deletedAt)
            choices.push_back(project);
    return choices;
}

std::optional<std::string>
initialTomorrowProject(const AppState& state,
                       const std::function<std::vector<std::string>()>& suggest) {
    const auto choices = tomorrowChoices(state);
    if (choices.empty())
        return std::nullopt;
    std::optional<std::string> wanted;
    // Searched from the back, so the matching block nearest the end of state.blocks wins; finished
    // work without a project is passed over.
    const auto last = std::find_if(state.blocks.rbegin(), state.blocks.rend(), [](const Block& b) {
        return b.kind == "work" && b.status == "done" && b.projectId;
    });
    if (last != state.blocks.rend()) {
        wanted = last->projectId;
    } else {
        const auto suggested = suggest();
        if (!suggested.empty())
            wanted = suggested.front();
    }
    // With choices A and B, a wanted C that is no longer active gives A.
    const bool active = wanted && std::any_of(choices.begin(), choices.end(),
                                              [&](const Project& p) { return p.id == *wanted; });
    return active ? *wanted : choices.front().id;
}

} // namespace gw
