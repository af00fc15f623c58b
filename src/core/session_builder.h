#pragma once

// Turns "I have this long" into an ordered list of blocks that fills the time exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/rotation.h"
#include "core/settings.h"

namespace gw {

// A block before it is stored.
struct DraftBlock {
    std::string kind; // work | habit | break
    std::optional<std::string> projectId;
    std::optional<std::string> habitId;
    std::optional<std::string> taskId;
    std::string label; // tasks | lunch | break | empty
    bool anchored = false;
    std::optional<std::int64_t> anchorAt;
    std::int64_t plannedStart = 0;
    std::int64_t plannedMinutes = 0;

    bool operator==(const DraftBlock&) const = default;
};

enum class WorkItemKind { quickTasks, task };

// One work item that goes before project work: the quick-tasks block or one bigger task.
struct WorkItem {
    WorkItemKind kind = WorkItemKind::quickTasks;
    std::int64_t minutes = 0; // quick tasks only
    std::string taskId;       // task only

    bool operator==(const WorkItem&) const = default;
};

struct SessionInput {
    std::int64_t start = 0;
    std::int64_t minutes = 0;
    Settings settings;
    std::int64_t workMinutes = 0;
    std::vector<FocusProject> focusProjects;
    std::vector<WorkItem> tasksFirst;
    std::vector<Habit> habits;
    std::vector<std::string> doneHabitIds;
};

// Every block of the session, anchored ones included, ordered by plannedStart.
std::vector<DraftBlock> buildSession(const SessionInput& input);

} // namespace gw
