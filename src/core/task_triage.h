#pragma once

// One-off tasks by urgency and due date, and which of them open a session.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session_builder.h"

namespace gw {

// "today", "soon" or "later": a due date pulls a task forward.
std::string effectiveUrgency(const Task& task, std::string_view dateKey);

// Open one-off tasks by effective urgency, due date (none last), sortOrder, createdAt.
std::vector<Task> sortOneOffTasks(const std::vector<Task>& tasks, std::string_view dateKey);

struct TaskGroups {
    std::vector<Task> today;
    std::vector<Task> soon;
    std::vector<Task> later;

    bool operator==(const TaskGroups&) const = default;
};

TaskGroups groupTasksByUrgency(const std::vector<Task>& tasks, std::string_view dateKey);

// Today's quick tasks as one item, then each of today's bigger tasks that has no block started,
// done or running today (a skipped block offers it again).
std::vector<WorkItem> tasksFirstItems(const std::vector<Task>& tasks, std::string_view dateKey,
                                      std::int64_t quickTasksMinutes,
                                      const std::vector<Block>& blocksToday);

// The quick tasks to tick off in a quick-tasks block: those due today or soon.
std::vector<Task> quickTasksList(const std::vector<Task>& tasks, std::string_view dateKey);

bool isQuickTasksBlock(const Block& block);
bool isQuickTasksBlock(const DraftBlock& block);

// A waiting one-off task untouched for `nudgeDays`; tasks for later never nag.
bool needsNudge(const Task& task, std::int64_t now, std::int64_t nudgeDays,
                std::string_view dateKey);

} // namespace gw
