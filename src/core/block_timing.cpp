/*
 * Lays waiting blocks out again on a single time line and reports which stored values differ.
 * Re-timing takes the pending blocks, works out an anchor instant for each anchored one, and hands
 * them to the reflow, which merges free and pinned items behind one moving cursor. The placements
 * are then ranked by start to give new sort orders. Nothing is written back here: the caller
 * receives a list of changes.
 */
#include "core/block_timing.h"

#include <algorithm>
#include <cstddef>

#include "core/block_rules.h"
#include "core/dates.h"

namespace gw {

std::vector<ReflowPlacement> reflowBlocks(const std::vector<ReflowItem>& items, std::int64_t start,
                                          std::int64_t minWorkMinutes) {
    // Both queues hold indexes rather than items, so each placement can be written to its item's
    // own slot whatever the order of placing.
    std::vector<std::size_t> free;
    std::vector<std::size_t> pinned;
    for (std::size_t i = 0; i < items.size(); ++i) {
        (items[i].anchored ? pinned : free).push_back(i);
    }
    const auto anchorOf = [&](std::size_t i) { return items[i].anchorAt.value_or(start); };
    std::stable_sort(pinned.begin(), pinned.end(),
                     [&](std::size_t a, std::size_t b) { return anchorOf(a) < anchorOf(b); });

    std::vector<ReflowPlacement> placements(items.size());
    std::int64_t cursor = start;
    const auto place = [&](std::size_t i, std::int64_t at, std::int64_t minutes) {
        placements[i] = {items[i].id, at, minutes};
        // The cursor is the end of the last placed item, and later items start there or after.
        cursor = at + minutes * MINUTE_MS;
    };
    const auto placePinned = [&](std::size_t i) {
        // A pinned item never starts before its anchor, but slips when the time is taken: anchor
        // 12:00 with the cursor at 12:10 gives 12:10.
        place(i, std::max(anchorOf(i), cursor), items[i].plannedMinutes);
    };

    std::size_t nextFree = 0;
    std::size_t nextPinned = 0;
    while (nextFree < free.size() || nextPinned < pinned.size()) {
        if (nextFree == free.size()) {
            placePinned(pinned[nextPinned++]);
            continue;
        }
        const ReflowItem& unanchored = items[free[nextFree]];
        const bool pinnedLeft = nextPinned < pinned.size();
        const std::optional<std::int64_t> anchor =
            pinnedLeft ? items[pinned[nextPinned]].anchorAt : std::nullopt;
        // Ending exactly on the anchor still fits.
        if (!anchor || cursor + unanchored.plannedMinutes * MINUTE_MS <= *anchor) {
            place(free[nextFree++], cursor, unanchored.plannedMinutes);
        } else if (unanchored.kind == "work" && *anchor - cursor >= minWorkMinutes * MINUTE_MS) {
            // Whole minutes only, and the rest of the item is not placed again. With the cursor at
            // 11:20, an anchor at 12:00 and a minimum of 25, a 60-minute item becomes 40 minutes.
            place(free[nextFree++], cursor, (*anchor - cursor) / MINUTE_MS);
        } else {
            // nextFree stays put, so the same free item is tried again after the pinned one. Each
            // pass places one item, which ends the loop.
            placePinned(pinned[nextPinned++]);
        }
    }
    return placements;
}

HabitsById indexHabits(const std::vector<Habit>& habits) {
    HabitsById index;
    for (const auto& habit : habits) {
        // emplace keeps the first habit if an id occurs twice.
        index.emplace(habit.id, &habit);
    }
    return index;
}

std::optional<std::int64_t> anchorTimeOf(const Block& block, const HabitsById& habits,
                                         const Settings& settings, std::string_view dateKey) {
    if (!block.anchored) {
        return std::nullopt;
    }
    if (block.kind == "habit" && block.habitId) {
        const auto found = habits.find(*block.habitId);
        if (found != habits.end() && found->second->fixedTime) {
            return atClockTime(dateKey, *found->second->fixedTime);
        }
    }
    if (block.kind == "break" && block.label == "lunch") {
        return atClockTime(dateKey, settings.lunchStart);
    }
    // Other anchored blocks, including a habit that is not in the index or has no fixed time, hold
    // their stored start.
    return block.plannedStart;
}

std::vector<BlockChange> retimePending(std::string_view dateKey, const std::vector<Block>& blocks,
                                       const std::vector<Habit>& habits, const Settings& settings,
                                       std::int64_t now, std::optional<std::int64_t> activeEnd) {
    // items, placements and pending share one index, which the lookups below rely on.
    const auto pending = pendingBlocks(blocks);
    const auto habitIndex = indexHabits(habits);
    std::vector<ReflowItem> items;
    items.reserve(pending.size());
    for (const auto& block : pending) {
        items.push_back({block.id, block.kind, block.anchored,
                         anchorTimeOf(block, habitIndex, settings, dateKey), block.plannedMinutes});
    }
    auto placements =
        reflowBlocks(items, std::max(now, activeEnd.value_or(now)), settings.minWorkMinutes);

    std::vector<std::size_t> order(pending.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Pinned blocks may have overtaken free ones, so positions are ranked by new start; equal
    // starts keep their pending order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return placements[a].plannedStart < placements[b].plannedStart;
    });

    // Live blocks that are no longer pending count first: with 2 of those among 5 live blocks, the
    // pending ones get sort orders 2, 3 and 4.
    const auto settled = static_cast<std::int64_t>(sortBlocks(blocks).size() - pending.size());
    std::vector<BlockChange> changes;
    for (std::size_t position = 0; position < order.size(); ++position) {
        const Block& block = pending[order[position]];
        const ReflowPlacement& placed = placements[order[position]];
        const std::int64_t sortOrder = settled + static_cast<std::int64_t>(position);
        if (placed.plannedStart != block.plannedStart ||
            placed.plannedMinutes != block.plannedMinutes || sortOrder != block.sortOrder) {
            changes.push_back({block.id, placed.plannedStart, placed.plannedMinutes, sortOrder});
        }
    }
    return changes;
}

} // namespace gw
