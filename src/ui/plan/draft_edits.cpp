/*
 * Edits and summarises a draft as plain data, without a store or a screen. The two editing
 * functions change the list in place and leave planned starts as they were, so a caller runs
 * relaidOut afterwards to get times and order that agree again. The remaining functions read the
 * draft without changing it.
 */
#include "ui/plan/draft_edits.h"

#include "core/block_timing.h"

#include <algorithm>

namespace gw {

Draft relaidOut(const Draft& draft, std::int64_t now, std::optional<std::int64_t> fallbackStart,
                std::int64_t minWorkMinutes) {
    if (draft.empty())
        return draft;
    std::optional<std::int64_t> earliest;
    std::vector<ReflowItem> items;
    for (const auto& [key, block] : draft) {
        items.push_back({key, block.kind, block.anchored, block.anchorAt, block.plannedMinutes});
        // A block just added has no start of its own yet and must not pull the session forward.
        if (block.plannedStart > 0)
            earliest = std::min(earliest.value_or(block.plannedStart), block.plannedStart);
    }
    // Reached when no block has a start yet, for example when the first block is added to an
    // emptied draft.
    if (!earliest)
        earliest = fallbackStart;
    // Layout begins no earlier than now: with now 1000 and an earliest start of 400 it begins at
    // 1000, with an earliest start of 1500 at 1500.
    const auto placements =
        reflowBlocks(items, std::max(now, earliest.value_or(now)), minWorkMinutes);
    Draft out = draft;
    // Placements are matched to blocks by index, so reflowBlocks must return one per item in the
    // order given, and the sort has to wait until the times are copied.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].block.plannedStart = placements[i].plannedStart;
        out[i].block.plannedMinutes = placements[i].plannedMinutes;
    }
    // Stable, so blocks with the same start keep their list order.
    std::stable_sort(out.begin(), out.end(), [](const KeyedDraft& a, const KeyedDraft& b) {
        return a.block.plannedStart < b.block.plannedStart;
    });
    return out;
}

bool moveWithinUnpinned(Draft& draft, const std::string& key, int step) {
    std::vector<std::size_t> unpinned;
    for (std::size_t i = 0; i < draft.size(); ++i) {
        if (!draft[i].block.anchored)
            unpinned.push_back(i);
    }
    // Pinned blocks are not in this index list, so the key of one fails just like an unknown key.
    const auto found = std::find_if(unpinned.begin(), unpinned.end(),
                                    [&](std::size_t i) { return draft[i].key == key; });
    if (found == unpinned.end() || (step != -1 && step != 1))
        return false;
    const auto position = found - unpinned.begin();
    const auto other = position + step;
    if (other < 0 || other >= static_cast<std::ptrdiff_t>(unpinned.size()))
        return false;
    // Positions count unpinned blocks alone, so a move jumps over pinned ones: A, pinned P, B with
    // step +1 on A becomes B, P, A. Each block takes its old start time along.
    std::swap(draft[*found], draft[unpinned[static_cast<std::size_t>(other)]]);
    return true;
}

bool removeFromDraft(Draft& draft, const std::string& key) {
    const auto found = std::find_if(draft.begin(), draft.end(),
                                    [&](const KeyedDraft& item) { return item.key == key; });
    if (found == draft.end())
        return false;
    draft.erase(found);
    return true;
}

bool endsWithWork(const Draft& draft) {
    // Searches from the back past pinned blocks: work followed by a pinned habit still counts as
    // ending with work. An empty or wholly pinned draft gives false.
    const auto last = std::find_if(draft.rbegin(), draft.rend(),
                                   [](const KeyedDraft& item) { return !item.block.anchored; });
    return last != draft.rend() && last->block.kind == "work";
}

std::vector<std::string> draftHabitIds(const Draft& draft) {
    std::vector<std::string> ids;
    for (const auto& item : draft) {
        if (item.block.habitId)
            ids.push_back(*item.block.habitId);
    }
    return ids;
}

// One entry per work block that has a project, in list order, so a project with two blocks appears
// twice.
std::vector<std::string> draftProjectIds(const Draft& draft) {
    std::vector<std::string> ids;
    for (const auto& item : draft) {
        if (item.block.kind == "work" && item.block.projectId)
            ids.push_back(*item.block.projectId);
    }
    return ids;
}

std::int64_t draftMinutes(const Draft& draft) {
    std::int64_t total = 0;
    for (const auto& item : draft)
        total += item.block.plannedMinutes;
    return total;
}

std::vector<DraftBlock> draftBlocks(const Draft& draft) {
    std::vector<DraftBlock> blocks;
    for (const auto& item : draft)
        blocks.push_back(item.block);
    return blocks;
}

} // namespace gw
