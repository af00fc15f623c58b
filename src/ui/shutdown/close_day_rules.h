#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace gw {

// The projects tomorrow can start with: active and not deleted, in the store's order.
std::vector<Project> tomorrowChoices(const AppState& state);

// The project the close-the-day screen starts on: today's latest finished work block's project,
// else the first suggested one (asked only then); either only while it is active, else the first
// active project. None without active projects.
std::optional<std::string>
initialTomorrowProject(const AppState& state,
                       const std::function<std::vector<std::string>()>& suggest);

} // namespace gw
