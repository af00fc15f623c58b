/*
 * Edits the day's row of blocks: appending, swapping, removing, skipping and changing the project.
 * An edit goes to the repository first; reloadBlocks then brings the state in line, retime follows
 * where the row itself changed, and requestSync comes last. Two helpers choose a project for a
 * work block and a transition to put between two work blocks. addBlock uses both, and
 * withTransitions applies the second to a whole list.
 */
#include "app/app_store.h"

#include <algorithm>
#include <unordered_set>

#include "core/block_rules.h"
#include "core/dates.h"

namespace gw {

namespace {

// Planned end in milliseconds: a 25-minute block that starts at 1,000,000 ends at 1,000,000 + 25 *
// 60,000 = 2,500,000.
std::int64_t endOf(const Block& block) {
    return block.plannedStart + block.plannedMinutes * MINUTE_MS;
}

} // namespace

void AppStore::addBlock(const NewBlock& request) {
    act(Access::Write, [&] {
        auto& s = work();
        const DayPlan plan = ensurePlan();

        std::optional<std::string> projectId;
        // A project in the request wins. Otherwise one is chosen only for a work block that has no
        // task and is not labelled "tasks"; other blocks stay without a project.
        if (request.projectId) {
            projectId = *request.projectId;
        } else if (request.kind == "work" && !request.taskId && request.label != "tasks") {
            // Repeats are kept, so a project with two blocks today appears twice, and skipped
            // blocks count as well.
            std::vector<std::string> used;
            for (const auto& block : s.blocks) {
                if (block.kind == "work" && block.projectId) {
                    used.push_back(*block.projectId);
                }
            }
            projectId = nextWorkProject(plan.focusProjectIds, used);
        }

        std::vector<DraftBlock> drafts;
        // Skipped blocks are passed over, because they no longer separate anything: after work and
        // a skipped habit, a new work block still gets a transition in front of it.
        const auto lastKept = std::find_if(s.blocks.rbegin(), s.blocks.rend(),
                                           [](const Block& b) { return b.status != "skipped"; });
        if (lastKept != s.blocks.rend() && lastKept->kind == "work" && request.kind == "work") {
            drafts.push_back(nextTransition());
        }
        drafts.push_back(DraftBlock{request.kind, projectId, request.habitId, request.taskId,
                                    request.label, false, std::nullopt, 0, request.minutes});

        const std::int64_t at = now();
        // Continue from the end of the last block, but not in the past: if that block ends at
        // 10:00 and it is 10:20, the first draft starts at 10:20.
        std::int64_t cursor = s.blocks.empty() ? at : std::max(at, endOf(s.blocks.back()));
        for (auto& draft : drafts) {
            draft.plannedStart = cursor;
            cursor += draft.plannedMinutes * MINUTE_MS;
        }
        auto records = toBlockRecords(drafts, plan.id, repos().makeId, at);
        // Numbering goes on from the last block in the list: after order 6, a transition and its
        // work block get 7 and 8.
        const std::int64_t firstOrder = s.blocks.empty() ? 0 : s.blocks.back().sortOrder + 1;
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].sortOrder = firstOrder + static_cast<std::int64_t>(i);
        }
        repos().blocks.insertMany(records);
        reloadBlocks();
        retime();
        requestSync();
    });
}

std::optional<std::string>
AppStore::nextWorkProject(const std::vector<std::string>& focusProjectIds,
                          const std::vector<std::string>& usedProjectIds) const {
    return leastServedProject(weighted(focusProjectIds), usedProjectIds);
}

// A habit is left out when it was logged today, sits in a block that is not skipped, or is named
// by the caller. The last group covers drafts that are not in the state's blocks yet.
DraftBlock AppStore::nextTransition(const std::vector<std::string>& extraHabitIds) const {
    const auto& s = current();
    std::unordered_set<std::string> leaveOut(extraHabitIds.begin(), extraHabitIds.end());
    for (const auto& log : s.habitLogs) {
        if (log.date == s.today) {
            leaveOut.insert(log.habitId);
        }
    }
    for (const auto& block : s.blocks) {
        if (block.status != "skipped" && block.habitId) {
            leaveOut.insert(*block.habitId);
        }
    }
    return transitionBlock(s.habits, leaveOut, s.settings.breakMinutes);
}

// previousKind is the kind of the block just before the first item; when empty, it compares
// unequal to "work". After a work block, the items work, work, habit, work become transition,
// work, transition, work, habit, work. Inserted items have no blockId, which is how doTaskNext
// knows it must create rows for them.
std::vector<AppStore::PlannedItem>
AppStore::withTransitions(const std::vector<PlannedItem>& items,
                          std::optional<std::string> previousKind) const {
    std::vector<PlannedItem> out;
    std::vector<std::string> usedHabits;
    for (const auto& item : items) {
        if (item.draft.kind == "work" && previousKind == "work") {
            // Habits used so far are passed on, so one list does not offer the same habit in two
            // transitions.
            auto transition = nextTransition(usedHabits);
            if (transition.habitId) {
                usedHabits.push_back(*transition.habitId);
            }
            out.push_back({std::nullopt, transition});
        }
        out.push_back(item);
        previousKind = item.draft.kind;
    }
    return out;
}

void AppStore::setBlockProject(const std::string& blockId,
                               const std::optional<std::string>& projectId) {
    act(Access::Write, [&] {
        if (!waitingBlock(work().blocks, blockId)) {
            return;
        }
        // Without a projectId an explicit null is written, which clears the field.
        repos().blocks.update(
            blockId, {{"projectId", projectId ? PatchValue{*projectId} : PatchValue{nullptr}}});
        reloadBlocks();
        requestSync();
    });
}

// Swaps the block with the one `step` places away among the pending blocks that are not anchored.
// Anchored blocks are jumped over and keep their place: in A, anchored B, C, moving C by -1 swaps
// it with A. A step past either end does nothing.
void AppStore::moveBlock(const std::string& blockId, int step) {
    act(Access::Write, [&] {
        std::vector<Block> movable;
        for (const auto& block : pendingBlocks(work().blocks)) {
            if (!block.anchored) {
                movable.push_back(block);
            }
        }
        const auto found = std::find_if(movable.begin(), movable.end(),
                                        [&](const Block& b) { return b.id == blockId; });
        if (found == movable.end()) {
            return;
        }
        const auto index = (found - movable.begin()) + step;
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(movable.size())) {
            return;
        }
        // Both references point into the local copy, so the second update still reads the old
        // values of the first block.
        const Block& a = *found;
        const Block& b = movable[static_cast<std::size_t>(index)];
        repos().blocks.update(a.id, {{"sortOrder", b.sortOrder}, {"plannedStart", b.plannedStart}});
        repos().blocks.update(b.id, {{"sortOrder", a.sortOrder}, {"plannedStart", a.plannedStart}});
        reloadBlocks();
        retime();
        requestSync();
    });
}

void AppStore::removeBlock(const std::string& blockId) {
    act(Access::Write, [&] {
        if (!waitingBlock(work().blocks, blockId)) {
            return;
        }
        repos().blocks.remove(blockId);
        reloadBlocks();
        retime();
        requestSync();
    });
}

void AppStore::skipPlanned(const std::string& blockId) {
    act(Access::Write, [&] {
        if (!waitingBlock(work().blocks, blockId)) {
            return;
        }
        // Unlike removeBlock, this keeps the row, with zero actual minutes, and logs an event.
        repos().blocks.update(
            blockId, {{"status", std::string("skipped")}, {"actualMinutes", std::int64_t{0}}});
        log().plannedBlockSkipped(blockId);
        reloadBlocks();
        retime();
        requestSync();
    });
}

} // namespace gw
