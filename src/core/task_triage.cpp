/*
 * Ranks open tasks that belong to no project and picks the ones to offer for work.
 * effectiveUrgency derives the urgency for a given day from the stored one and the due date, and
 * urgencyRank turns it into 0, 1 or 2. Sorting, grouping and the quick-task list build on that
 * pair, and tasksFirstItems turns the group for today into work items. Nothing is written back to
 * the tasks, so the result depends on the dateKey passed in.
 */
#include "core/task_triage.h"

#include <algorithm>
#include <unordered_set>

#include "core/dates.h"

namespace gw {
namespace {

// Counted inclusively: a "later" task due three days ahead becomes "soon", one due in four days
// stays "later".
constexpr int kLaterWithinDays = 3;

// Tasks read an empty urgency as soon; anything unknown sorts with them too.
int urgencyRank(std::string_view urgency) {
    if (urgency == "today") {
        return 0;
    }
    return urgency == "later" ? 2 : 1;
}

bool isOpenOneOff(const Task& task) {
    return !task.done && !task.deletedAt && !task.projectId;
}

} // namespace

// Dates are compared as text, which orders them properly only when both are zero-padded and year
// first. An overdue task counts as "today" whatever urgency is stored. The stored text is returned
// unchanged when no rule applies, so the result can be empty.
std::string effectiveUrgency(const Task& task, std::string_view dateKey) {
    if (task.dueDate && *task.dueDate <= dateKey) {
        return "today";
    }
    if (task.urgency == "later" && task.dueDate &&
        *task.dueDate <= addDays(dateKey, kLaterWithinDays)) {
        return "soon";
    }
    return task.urgency;
}

std::vector<Task> sortOneOffTasks(const std::vector<Task>& tasks, std::string_view dateKey) {
    struct Keyed {
        int rank;
        // Points into the caller's vector, which stays untouched while sorting; tasks are copied
        // once, after the order is known.
        const Task* task;
    };
    std::vector<Keyed> open;
    for (const auto& task : tasks) {
        if (isOpenOneOff(task)) {
            open.push_back({urgencyRank(effectiveUrgency(task, dateKey)), &task});
        }
    }
    // Stable, so tasks equal in every key keep their input order. The rank is worked out
    // beforehand to spare the comparator the date arithmetic.
    std::stable_sort(open.begin(), open.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        // Views of the stored text; a ternary with a literal would build a temporary string.
        const std::string_view dueA = a.task->dueDate ? std::string_view(*a.task->dueDate) : "9999";
        // "9999" sorts after any four-digit year, which puts tasks without a due date last within
        // their rank.
        const std::string_view dueB = b.task->dueDate ? std::string_view(*b.task->dueDate) : "9999";
        if (dueA != dueB) {
            return dueA < dueB;
        }
        if (a.task->sortOrder != b.task->sortOrder) {
            return a.task->sortOrder < b.task->sortOrder;
        }
        return a.task->createdAt < b.task->createdAt;
    });
    std::vector<Task> sorted;
    sorted.reserve(open.size());
    for (const auto& keyed : open) {
        sorted.push_back(*keyed.task);
    }
    return sorted;
}

// Tasks are appended in sorted order, so each group is sorted too. The rank is read before the
// task is moved from.
TaskGroups groupTasksByUrgency(const std::vector<Task>& tasks, std::string_view dateKey) {
    TaskGroups groups;
    for (auto& task : sortOneOffTasks(tasks, dateKey)) {
        const int rank = urgencyRank(effectiveUrgency(task, dateKey));
        (rank == 0   ? groups.today
         : rank == 1 ? groups.soon
                     : groups.later)
            .push_back(std::move(task));
    }
    return groups;
}

std::vector<WorkItem> tasksFirstItems(const std::vector<Task>& tasks, std::string_view dateKey,
                                      std::int64_t quickTasksMinutes,
                                      const std::vector<Block>& blocksToday) {
    const auto today = groupTasksByUrgency(tasks, dateKey).today;
    std::vector<WorkItem> items;
    // However many quick tasks there are, they share one item, which carries no task id.
    if (std::any_of(today.begin(), today.end(), [](const Task& t) { return t.size == "quick"; })) {
        items.push_back({WorkItemKind::quickTasks, quickTasksMinutes, ""});
    }
    std::unordered_set<std::string> alreadyGiven;
    for (const auto& block : blocksToday) {
        // Deleted and skipped blocks do not count as given, so their task is offered again; a
        // block with any other status holds it back.
        if (block.taskId && !block.deletedAt && block.status != "skipped") {
            alreadyGiven.insert(*block.taskId);
        }
    }
    for (const auto& task : today) {
        if (task.size == "block" && !alreadyGiven.contains(task.id)) {
            items.push_back({WorkItemKind::task, 0, task.id});
        }
    }
    return items;
}

std::vector<Task> quickTasksList(const std::vector<Task>& tasks, std::string_view dateKey) {
    auto sorted = sortOneOffTasks(tasks, dateKey);
    std::erase_if(sorted, [&](const Task& task) {
        // Drops rank 2 only, so empty and unknown urgencies stay in the list along with "today"
        // and "soon".
        return task.size != "quick" || urgencyRank(effectiveUrgency(task, dateKey)) > 1;
    });
    return sorted;
}

bool isQuickTasksBlock(const Block& block) {
    return block.kind == "work" && block.label == "tasks";
}

// Same test as for a stored block; the two must change together or a draft would be classed
// differently once stored.
bool isQuickTasksBlock(const DraftBlock& block) {
    return block.kind == "work" && block.label == "tasks";
}

bool needsNudge(const Task& task, std::int64_t now, std::int64_t nudgeDays,
                std::string_view dateKey) {
    if (task.done || task.deletedAt || task.projectId ||
        effectiveUrgency(task, dateKey) == "later") {
        return false;
    }
    // Measured from the later of creation and last update, so an edit restarts the wait. With
    // nudgeDays 7, a task untouched for exactly seven days already qualifies.
    return now - std::max(task.createdAt, task.updatedAt) >= nudgeDays * DAY_MS;
}

} // namespace gw
