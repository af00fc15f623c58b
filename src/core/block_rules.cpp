/*
 * Filters and orders stored blocks, chooses the filler between work blocks and turns drafts into
 * records. The selectors build on each other: sorting drops deleted blocks, the pending list
 * filters that result, and the next block is its front. They return copies, so changing a result
 * leaves the caller's list as it was.
 */
#include "core/block_rules.h"

#include <algorithm>
#include <iterator>

namespace gw {

DraftBlock transitionBlock(const std::vector<Habit>& habits,
                           const std::unordered_set<std::string>& leaveOut,
                           std::int64_t breakMinutes) {
    DraftBlock block;
    // The first match returns at once, so list order is the priority. The length then comes from
    // the habit, and breakMinutes counts only when no habit qualifies.
    for (const auto& habit : habits) {
        if (habit.active && !habit.deletedAt && !leaveOut.contains(habit.id)) {
            block.kind = "habit";
            block.habitId = habit.id;
            block.plannedMinutes = habit.defaultMinutes;
            return block;
        }
    }
    block.kind = "break";
    block.label = "break";
    block.plannedMinutes = breakMinutes;
    return block;
}

std::vector<Block> sortBlocks(const std::vector<Block>& blocks) {
    std::vector<Block> live;
    std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(live),
                 [](const Block& block) { return !block.deletedAt; });
    // sortOrder outranks the clock: order 0 at 10:00 comes before order 1 at 09:00. The stable
    // sort keeps input order when both values tie.
    std::stable_sort(live.begin(), live.end(), [](const Block& a, const Block& b) {
        if (a.sortOrder != b.sortOrder) {
            return a.sortOrder < b.sortOrder;
        }
        return a.plannedStart < b.plannedStart;
    });
    return live;
}

std::vector<Block> pendingBlocks(const std::vector<Block>& blocks) {
    auto sorted = sortBlocks(blocks);
    // Erasing keeps the relative order, so the result needs no second sort.
    std::erase_if(sorted, [](const Block& block) { return block.status != "planned"; });
    return sorted;
}

std::optional<Block> nextPendingBlock(const std::vector<Block>& blocks) {
    auto pending = pendingBlocks(blocks);
    if (pending.empty()) {
        return std::nullopt;
    }
    return pending.front();
}

std::optional<Block> waitingBlock(const std::vector<Block>& blocks, const std::string& id) {
    for (const auto& block : blocks) {
        if (block.id == id && block.status == "planned") {
            return block;
        }
    }
    return std::nullopt;
}

bool blockRefersTo(const Block& block, const std::string& recordId) {
    // An unset optional id equals no string, so a block without links refers to nothing.
    return block.projectId == recordId || block.habitId == recordId || block.taskId == recordId;
}

bool isExtraBlock(const Block& block, std::optional<std::int64_t> sessionEnd) {
    // A block starting exactly at the end already counts as extra. Without a known end, or for an
    // anchored block, the answer is false.
    return sessionEnd && !block.anchored && block.plannedStart >= *sessionEnd;
}

std::vector<Block> toBlockRecords(const std::vector<DraftBlock>& drafts,
                                  const std::string& dayPlanId,
                                  const std::function<std::string()>& makeId, std::int64_t now) {
    std::vector<Block> records;
    records.reserve(drafts.size());
    for (const auto& draft : drafts) {
        Block block;
        // makeId runs once per draft, in draft order.
        block.id = makeId();
        block.createdAt = now;
        block.updatedAt = now;
        block.dayPlanId = dayPlanId;
        block.kind = draft.kind;
        block.projectId = draft.projectId;
        block.habitId = draft.habitId;
        block.taskId = draft.taskId;
        block.label = draft.label;
        block.anchored = draft.anchored;
        block.plannedStart = draft.plannedStart;
        block.plannedMinutes = draft.plannedMinutes;
        // Read before the push, so the records are numbered 0, 1, 2 and so on.
        block.sortOrder = static_cast<std::int64_t>(records.size());
        block.status = "planned";
        records.push_back(std::move(block));
    }
    return records;
}

} // namespace gw
