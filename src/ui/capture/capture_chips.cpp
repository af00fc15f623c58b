/*
 * Filters the projects down to the active ones, then cuts that copy to the form's limit.
 */
#include "ui/capture/capture_chips.h"

#include "ui/parking/parking_review_rules.h"

namespace gw {

std::vector<Project> captureChips(const std::vector<Project>& projects) {
    std::vector<Project> chips = activeProjects(projects);
    if (chips.size() > kCaptureChipLimit)
        chips.resize(kCaptureChipLimit);
    return chips;
}

} // namespace gw
