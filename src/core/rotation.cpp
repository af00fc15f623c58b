/*
 * Hands out focus projects in proportion to their weights, in two independent ways. A Rotation
 * carries credit from call to call, so a pick depends on the earlier ones, while
 * leastServedProject keeps no state and works from a list of ids already used. Both pass over
 * weights of 0 or below and give nullopt when no project remains.
 */
#include "core/rotation.h"

#include <cstddef>

namespace gw {

Rotation::Rotation(const std::vector<FocusProject>& focusProjects) {
    for (const auto& project : focusProjects) {
        if (project.weight > 0) {
            entries_.push_back({project.id, project.weight, 0});
            totalWeight_ += project.weight;
        }
    }
}

std::optional<std::string> Rotation::next() {
    if (entries_.empty()) {
        return std::nullopt;
    }
    // What a round hands out is taken back from the winner. With weights 2 and 1 the credits go
    // from 2, 1 to -1, 1 (A), from 1, 2 to 1, -1 (B), and from 3, 0 to 0, 0 (A).
    Entry* chosen = nullptr;
    for (auto& entry : entries_) {
        entry.credit += entry.weight;
        // Strictly greater keeps the earliest project on a tie.
        if (chosen == nullptr || entry.credit > chosen->credit) {
            chosen = &entry;
        }
    }
    chosen->credit -= totalWeight_;
    return chosen->id;
}

Rotation makeRotation(const std::vector<FocusProject>& focusProjects) {
    return Rotation(focusProjects);
}

std::optional<std::string> leastServedProject(const std::vector<FocusProject>& focusProjects,
                                              const std::vector<std::string>& usedProjectIds) {
    const FocusProject* best = nullptr;
    std::ptrdiff_t bestCount = 0;
    std::ptrdiff_t bestLast = -1;
    for (const auto& project : focusProjects) {
        if (project.weight <= 0) {
            continue;
        }
        std::ptrdiff_t count = 0;
        std::ptrdiff_t last = -1;
        for (std::size_t i = 0; i < usedProjectIds.size(); ++i) {
            if (usedProjectIds[i] == project.id) {
                ++count;
                last = static_cast<std::ptrdiff_t>(i);
            }
        }
        if (best == nullptr) {
            best = &project;
            bestCount = count;
            bestLast = last;
            continue;
        }
        // Shares count ÷ weight compared cross-multiplied, so equal shares tie exactly.
        const double share = static_cast<double>(count) * best->weight;
        const double bestShare = static_cast<double>(bestCount) * project.weight;
        // On equal shares the project used longest ago wins. Unused ones have a last of -1, and
        // two of them keep their listed order.
        if (share < bestShare || (share == bestShare && last < bestLast)) {
            best = &project;
            bestCount = count;
            bestLast = last;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return best->id;
}

} // namespace gw
