#pragma once

// Re-timing waiting blocks around the ones pinned to a clock time (lunch, fixed habits).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records.h"
#include "core/settings.h"

namespace gw {

struct ReflowItem {
    std::string id;
    std::string kind; // work | habit | break
    bool anchored = false;
    std::optional<std::int64_t> anchorAt;
    std::int64_t plannedMinutes = 0;
};

struct ReflowPlacement {
    std::string id;
    std::int64_t plannedStart = 0;
    std::int64_t plannedMinutes = 0;

    bool operator==(const ReflowPlacement&) const = default;
};

// Lays the items out from `start`, unanchored ones in their order, anchored ones at their anchor.
// A work item that would run into an anchor is cut to fit when at least minWorkMinutes remain;
// anything else lets the anchored item go first. The result is index-aligned with `items`.
std::vector<ReflowPlacement> reflowBlocks(const std::vector<ReflowItem>& items, std::int64_t start,
                                          std::int64_t minWorkMinutes);

using HabitsById = std::unordered_map<std::string, const Habit*>;
// Points into `habits`, which must outlive the index.
HabitsById indexHabits(const std::vector<Habit>& habits);

// The clock instant an anchored stored block belongs to. Recomputed each time rather than stored,
// so a changed lunch or habit time moves the block at the next re-timing.
std::optional<std::int64_t> anchorTimeOf(const Block& block, const HabitsById& habits,
                                         const Settings& settings, std::string_view dateKey);

struct BlockChange {
    std::string id;
    std::int64_t plannedStart = 0;
    std::int64_t plannedMinutes = 0;
    std::int64_t sortOrder = 0;

    bool operator==(const BlockChange&) const = default;
};

// The pending blocks that must move when they are laid out again from max(now, activeEnd).
std::vector<BlockChange> retimePending(std::string_view dateKey, const std::vector<Block>& blocks,
                                       const std::vector<Habit>& habits, const Settings& settings,
                                       std::int64_t now, std::optional<std::int64_t> activeEnd);

} // namespace gw
