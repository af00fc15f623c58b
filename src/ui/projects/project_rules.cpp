/*
 * Pure functions behind the project screens' edits: they pick a new project's look, turn a share
 * into a weight and back, and work out what to store. Where a result is optional, an empty one
 * tells the caller to write nothing.
 */
#include "ui/projects/project_rules.h"

#include "core/plain_text.h"

#include <utility>

namespace gw {

ProjectLook newProjectLook(std::size_t existing, std::size_t colours, std::size_t icons) {
    // With 8 colours and 10 existing projects the index is 10 % 8 = 2. A count of 0 gives index 0,
    // since the remainder of a division by zero is undefined.
    return {colours == 0 ? 0 : existing % colours, icons == 0 ? 0 : existing % icons};
}

std::string_view rotationShare(double weight) {
    // The limits are ranges, so weights other than the three rotationWeightFor gives also get a
    // name. Its 0.5, 1.0 and 2.0 map back to the share they came from.
    if (weight <= 0.6)
        return "less";
    if (weight >= 1.5)
        return "more";
    return "normal";
}

std::optional<double> rotationWeightFor(std::string_view share) {
    if (share == "less")
        return 0.5;
    if (share == "normal")
        return 1.0;
    if (share == "more")
        return 2.0;
    return std::nullopt;
}

std::optional<std::string> renamedTo(std::string_view typed, std::string_view stored) {
    const std::string_view name = trimmed(typed);
    if (name.empty() || name == stored)
        return std::nullopt;
    return std::string(name);
}

std::optional<std::string> breadcrumbToSave(std::string_view typed, std::string_view stored) {
    const std::string_view note = trimmed(typed);
    if (note == stored)
        return std::nullopt;
    return std::string(note);
}

std::optional<std::vector<std::string>> swappedWithNeighbour(std::vector<std::string> ids,
                                                             std::size_t index, int step) {
    // The bounds are checked before index is changed, because index - 1 would wrap round at 0.
    // Only the sign of step counts: a step of 3 still moves one place.
    if (step == 0 || index >= ids.size() || (step < 0 && index == 0) ||
        (step > 0 && index + 1 >= ids.size()))
        return std::nullopt;
    const std::size_t other = step < 0 ? index - 1 : index + 1;
    std::swap(ids[index], ids[other]);
    return ids;
}

} // namespace gw
