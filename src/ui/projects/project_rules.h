#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct ProjectLook {
    std::size_t colour = 0;
    std::size_t icon = 0;

    bool operator==(const ProjectLook&) const = default;
};

// A new project takes the next colour and icon in turn. `existing` counts archived projects
// too, so archiving one does not hand its look out again.
ProjectLook newProjectLook(std::size_t existing, std::size_t colours, std::size_t icons);

// "less", "normal" or "more" for a stored rotation weight, and the weight a choice writes.
std::string_view rotationShare(double weight);
std::optional<double> rotationWeightFor(std::string_view share);

// The name to store after editing, or none: blanks and an unchanged name keep the stored one.
std::optional<std::string> renamedTo(std::string_view typed, std::string_view stored);

// The breadcrumb to store after editing, or none when the trimmed text is the stored one.
// An emptied field is a change (to an empty breadcrumb).
std::optional<std::string> breadcrumbToSave(std::string_view typed, std::string_view stored);

// `ids` with the one at `index` swapped with its neighbour `step` (-1 or +1) away; none when
// there is no such neighbour.
std::optional<std::vector<std::string>> swappedWithNeighbour(std::vector<std::string> ids,
                                                             std::size_t index, int step);

} // namespace gw
