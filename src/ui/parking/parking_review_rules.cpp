/*
 * Picks what a thought review list shows and which project each row's picker begins with.
 * activeProjects narrows the full project list first, and its result is what the other two project
 * functions take as `active`; they match by id alone and check neither status nor deletion.
 */
#include "ui/parking/parking_review_rules.h"

#include <algorithm>

namespace gw {

std::vector<Project> activeProjects(const std::vector<Project>& projects) {
    std::vector<Project> active;
    std::copy_if(projects.begin(), projects.end(), std::back_inserter(active),
                 [](const Project& p) { return p.status == "active" && !p.deletedAt; });
    return active;
}

std::vector<ParkingItem> reviewThoughts(const std::vector<ParkingItem>& open,
                                        const std::set<std::string>& kept,
                                        std::optional<std::size_t> limit) {
    std::vector<ParkingItem> shown;
    for (const ParkingItem& item : open) {
        // The count is of shown thoughts, so kept ones don't use up the limit: with limit 2, open
        // a, b, c and a kept, the list is b, c. A limit of 0 shows nothing.
        if (limit && shown.size() == *limit)
            break;
        if (!kept.contains(item.id))
            shown.push_back(item);
    }
    return shown;
}

std::optional<Project> thoughtProject(const ParkingItem& item, const std::vector<Project>& active) {
    if (!item.projectId)
        return std::nullopt;
    const auto found = std::find_if(active.begin(), active.end(),
                                    [&](const Project& p) { return p.id == *item.projectId; });
    return found == active.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> pickerStart(const ParkingItem& item,
                                       const std::vector<Project>& active) {
    if (const auto own = thoughtProject(item, active))
        return own->id;
    return active.empty() ? std::nullopt : std::optional(active.front().id);
}

} // namespace gw
