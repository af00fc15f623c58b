#pragma once

// Ordering of stored blocks, the block put between two work blocks, and drafts becoming records.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/records.h"
#include "core/session_builder.h"

namespace gw {

// The first habit in list order that is active, live and not left out, as an unanchored habit
// block at start 0; otherwise a break. Fixed-time habits are offered too.
DraftBlock transitionBlock(const std::vector<Habit>& habits,
                           const std::unordered_set<std::string>& leaveOut,
                           std::int64_t breakMinutes);

// Live blocks by sortOrder, then plannedStart.
std::vector<Block> sortBlocks(const std::vector<Block>& blocks);
// The sorted blocks still waiting (status planned).
std::vector<Block> pendingBlocks(const std::vector<Block>& blocks);
std::optional<Block> nextPendingBlock(const std::vector<Block>& blocks);
// The block with `id` while it still waits (status planned): the only kind a hand edit or a
// start may touch.
std::optional<Block> waitingBlock(const std::vector<Block>& blocks, const std::string& id);

// Whether the block is about that project, habit or task.
bool blockRefersTo(const Block& block, const std::string& recordId);

// A block added after the session's planned end, which the session length does not cover.
bool isExtraBlock(const Block& block, std::optional<std::int64_t> sessionEnd);

// New planned records in draft order; sortOrder is the position in the list.
std::vector<Block> toBlockRecords(const std::vector<DraftBlock>& drafts,
                                  const std::string& dayPlanId,
                                  const std::function<std::string()>& makeId, std::int64_t now);

} // namespace gw
