/*
 * Changes the task list and can bring a chosen task to the front of the day's pending blocks. Task
 * edits go to the repository, and reloadTasks then refreshes the state, so the list in memory is
 * not patched by hand. doTaskNext also works on blocks: it finds or drafts the task's block, lines
 * up the others behind it, adds transitions, stores the new order and reloads both lists.
 */
#include "app/app_store.h"

#include <algorithm>

#include "core/block_rules.h"
#include "core/plain_text.h"
#include "core/task_triage.h"

namespace gw {

namespace {

// The pointer leads into the vector passed in, so it must not be used after that list is reloaded.
const Task* findTask(const std::vector<Task>& tasks, const std::string& id) {
    const auto found =
        std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.id == id; });
    return found == tasks.end() ? nullptr : &*found;
}

// The block's id is not part of a draft; callers keep it beside the draft in a PlannedItem.
DraftBlock asDraft(const Block& block) {
    return DraftBlock{block.kind,   block.projectId,    block.habitId,
                      block.taskId, block.label,        block.anchored,
                      std::nullopt, block.plannedStart, block.plannedMinutes};
}

} // namespace

void AppStore::refreshTasks() {
    act(Access::Read, [&] { reloadTasks(); });
}

Task AppStore::createTask(const NewTask& input, bool captured) {
    // Declared outside the act so that the stored row can be returned once the act is over.
    Task created;
    act(Access::Write, [&] {
        NewTask cleaned = input;
        cleaned.title = std::string(trimmed(input.title));
        created = repos().tasks.create(cleaned);
        log().taskCreated(created, captured);
        reloadTasks();
    });
    return created;
}

void AppStore::updateTask(const std::string& id, const TaskChanges& changes) {
    act(Access::Write, [&] {
        repos().tasks.update(id, toPatch(changes));
        reloadTasks();
        // The tray's tooltip and the mini timer show the running block's name.
        if (work().active && blockRefersTo(work().active->block, id)) {
            requestSync();
        }
    });
}

void AppStore::setTaskDone(const std::string& id, bool done) {
    act(Access::Write, [&] {
        // A missing task must not leave a `task_done` behind: it would count as a win.
        if (!repos().tasks.find(id)) {
            return;
        }
        repos().tasks.update(id, {{"done", done}});
        log().taskDoneChanged(id, done);
        reloadTasks();
        // Reopening a task is silent; only finishing one is celebrated.
        if (done) {
            sound("success");
            celebrate("nod", "taskDone");
        }
    });
}

void AppStore::letGoTask(const std::string& id) {
    act(Access::Write, [&] {
        // An unknown id must not leave a task_let_go event behind.
        if (!repos().tasks.find(id)) {
            return;
        }
        repos().tasks.remove(id);
        log().taskLetGo(id);
        reloadTasks();
    });
}

// Exchanges the places of two tasks and leaves the rest where they are: in A, B, C, moving A with
// C gives C, B, A. If either id is missing from the state, nothing is written.
void AppStore::moveTask(const std::string& id, const std::string& otherId) {
    act(Access::Write, [&] {
        const auto& tasks = work().tasks;
        if (findTask(tasks, id) == nullptr || findTask(tasks, otherId) == nullptr) {
            return;
        }
        std::vector<Task> ordered = tasks;
        // Equal sort orders are settled by creation time, so the swap starts from a definite
        // sequence.
        std::stable_sort(ordered.begin(), ordered.end(), [](const Task& a, const Task& b) {
            return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder
                                              : a.createdAt < b.createdAt;
        });
        std::vector<std::string> ids;
        for (const auto& task : ordered) {
            ids.push_back(task.id);
        }
        const auto first = std::find(ids.begin(), ids.end(), id);
        const auto second = std::find(ids.begin(), ids.end(), otherId);
        // Both ids were found above, so neither iterator is the end; swapping through an end
        // iterator would be undefined.
        std::iter_swap(first, second);
        repos().tasks.reorder(std::nullopt, ids);
        reloadTasks();
    });
}

void AppStore::doTaskNext(const std::string& id) {
    act(Access::Write, [&] {
        auto& s = work();
        const Task* found = findTask(s.tasks, id);
        if (found == nullptr) {
            return;
        }
        // A copy, because the writes and ensurePlan below may touch the list that the pointer
        // leads into.
        const Task task = *found;
        if (task.urgency != "today") {
            repos().tasks.update(id, {{"urgency", std::string("today")}});
        }
        const DayPlan plan = ensurePlan();
        const bool quick = task.size == "quick";

        const auto pending = pendingBlocks(s.blocks);
        // A quick task looks for the shared quick-tasks block; any other task looks for a block
        // that carries its own id.
        const auto own = std::find_if(pending.begin(), pending.end(), [&](const Block& b) {
            return quick ? isQuickTasksBlock(b) : b.taskId == id;
        });

        std::vector<PlannedItem> order;
        // An existing block is reused with its planned length. Otherwise a new one is drafted:
        // quick tasks get the quickTasksMinutes setting, others a length based on the plan's
        // energy level.
        if (own != pending.end()) {
            order.push_back({own->id, asDraft(*own)});
        } else {
            DraftBlock made;
            made.kind = "work";
            if (quick) {
                made.label = "tasks";
                made.plannedMinutes = s.settings.quickTasksMinutes;
            } else {
                made.taskId = id;
                made.plannedMinutes = blockMinutesFor(plan.energyLevel, s.settings);
            }
            order.push_back({std::nullopt, made});
        }
        for (const auto& block : pending) {
            // Other anchored blocks stay out of the list, so their order and start are not
            // rewritten here. The task's own block is left out because it already leads.
            if (!block.anchored && (own == pending.end() || block.id != own->id)) {
                order.push_back({block.id, asDraft(block)});
            }
        }

        // The last active or done block decides whether the first item needs a transition before
        // it; skipped blocks do not count.
        std::optional<std::string> previousKind;
        for (const auto& block : s.blocks) {
            if (block.status == "active" || block.status == "done") {
                previousKind = block.kind;
            }
        }
        order = withTransitions(order, previousKind);

        const std::int64_t at = now();
        // Blocks that are not pending come first, and the new order is numbered after them. With 2
        // of those and the order transition, task, break, the sort orders become 2, 3, 4.
        const auto settled = static_cast<std::int64_t>(s.blocks.size() - pending.size());
        std::vector<DraftBlock> newDrafts;
        // Remembers where each new item stood in the full order, since toBlockRecords is given
        // only the new ones. The loop below relies on record k belonging to draft k.
        std::vector<std::size_t> newPositions;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!order[i].blockId) {
                newDrafts.push_back(order[i].draft);
                newPositions.push_back(i);
            }
        }
        auto records = toBlockRecords(newDrafts, plan.id, repos().makeId, at);
        for (std::size_t k = 0; k < records.size(); ++k) {
            const auto position = static_cast<std::int64_t>(newPositions[k]);
            records[k].sortOrder = settled + position;
            // Starts one millisecond apart run in the same sequence as the sort orders; retime is
            // called once the blocks are reloaded.
            records[k].plannedStart = at + position;
        }
        repos().blocks.insertMany(records);
        // Existing rows take their place from the same index, so they interleave with the inserted
        // ones without sharing a number.
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i].blockId) {
                const auto position = static_cast<std::int64_t>(i);
                repos().blocks.update(*order[i].blockId, {{"sortOrder", settled + position},
                                                          {"plannedStart", at + position}});
            }
        }
        reloadBlocks();
        reloadTasks();
        retime();
        requestSync();
    });
}

} // namespace gw
