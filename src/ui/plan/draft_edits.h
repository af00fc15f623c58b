#pragma once

// Hand edits to a session that is still a draft on the Plan screen. After each edit the draft is
// laid out again the way the store lays out stored blocks, so what the user sees is what saving
// stores.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/session_builder.h"

namespace gw {

struct KeyedDraft {
    std::string key;
    DraftBlock block;

    bool operator==(const KeyedDraft&) const = default;
};
using Draft = std::vector<KeyedDraft>;

// Project work: a work block for a project rather than for tasks.
template <typename AnyBlock> bool isProjectWork(const AnyBlock& block) {
    return block.kind == "work" && !block.taskId && block.label != "tasks";
}

// Unpinned blocks one after the other in list order from the later of `now` and the draft's
// earliest start (`fallbackStart` for a draft that had no blocks), pinned ones at their pinned
// time; the result is sorted by planned start.
Draft relaidOut(const Draft& draft, std::int64_t now, std::optional<std::int64_t> fallbackStart,
                std::int64_t minWorkMinutes);

// Swaps an unpinned block with its unpinned neighbour (`step` -1 or +1); false, and nothing
// changes, at either end, for a pinned block or an unknown key.
bool moveWithinUnpinned(Draft& draft, const std::string& key, int step);

bool removeFromDraft(Draft& draft, const std::string& key);

// Whether a new work block needs a transition before it.
bool endsWithWork(const Draft& draft);

std::vector<std::string> draftHabitIds(const Draft& draft);
std::vector<std::string> draftProjectIds(const Draft& draft);
std::int64_t draftMinutes(const Draft& draft);
std::vector<DraftBlock> draftBlocks(const Draft& draft);

} // namespace gw
