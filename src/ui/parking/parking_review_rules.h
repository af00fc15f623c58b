#pragma once

// Which open thoughts a review list shows, and how each row starts.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/records.h"

namespace gw {

// Live projects with status active, in the list's order.
std::vector<Project> activeProjects(const std::vector<Project>& projects);

// The open thoughts (newest first) without the kept ones, at most `limit` of them when given.
std::vector<ParkingItem> reviewThoughts(const std::vector<ParkingItem>& open,
                                        const std::set<std::string>& kept,
                                        std::optional<std::size_t> limit);

// The project a thought carries, when it is still active: its row shows it as a chip.
std::optional<Project> thoughtProject(const ParkingItem& item, const std::vector<Project>& active);

// Where the row's project picker starts: the thought's own project while it is active, else the
// first active project (a thought tagged with a since archived project moves to that one only
// if the user leaves the picker alone); none without active projects.
std::optional<std::string> pickerStart(const ParkingItem& item, const std::vector<Project>& active);

} // namespace gw
