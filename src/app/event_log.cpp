/*
 * Turns what happens in the app into typed events: each method builds a payload and passes it,
 * with a type name, to append, the single way into events_. Small helpers keep shared fields in
 * one form. Several methods write the same type and differ only in their payload keys, so a change
 * to a key matters as much as a change to a type name.
 */
#include "app/event_log.h"

#include <cmath>

#include "core/habits.h"

namespace gw {

namespace {

// An empty value becomes an explicit null, so the key is present in the payload either way.
EventPayload orNullJson(const std::optional<std::string>& value) {
    return value ? EventPayload(*value) : EventPayload(nullptr);
}

// The fields that start and finish events have in common; callers add their own keys to the
// returned object.
EventPayload blockPayload(const Block& block) {
    return {{"blockId", block.id},
            {"kind", block.kind},
            {"projectId", orNullJson(block.projectId)},
            {"habitId", orNullJson(block.habitId)}};
}

// A whole number of minutes is written as an integer, like every other count in the log.
EventPayload minutesJson(double minutes) {
    // 25.0 rounds to itself and is written as 25; 2.5 rounds to 3, which differs, so it stays 2.5.
    const double whole = std::round(minutes);
    return whole == minutes ? EventPayload(static_cast<std::int64_t>(whole))
                            : EventPayload(minutes);
}

} // namespace

EventRecord EventLog::append(const std::string& type, const EventPayload& payload) const {
    return events_.append(type, payload);
}

// Shares its type with a plan created through planSaved; the quick key marks it, and there is no
// energy or block count.
EventRecord EventLog::planCreatedQuick(const std::string& planId) const {
    return append("plan_created", {{"planId", planId}, {"quick", true}});
}

// The flag changes only the type. savePlan passes true when the state held no plan before the
// save.
EventRecord EventLog::planSaved(bool created, const std::string& planId, const std::string& energy,
                                std::int64_t blocks) const {
    return append(created ? "plan_created" : "plan_updated",
                  {{"planId", planId}, {"energy", energy}, {"blocks", blocks}});
}

// savePlan logs this right after planSaved, so one save leaves two events with the same block
// count.
EventRecord EventLog::sessionPlanned(const std::string& planId, std::int64_t minutes,
                                     std::int64_t blocks) const {
    return append("session_planned",
                  {{"planId", planId}, {"minutes", minutes}, {"blocks", blocks}});
}

EventRecord EventLog::sessionContinued(const std::string& planId, std::int64_t minutes) const {
    return append("session_continued", {{"planId", planId}, {"minutes", minutes}});
}

EventRecord EventLog::blockStarted(const Block& block, std::int64_t lateByMs,
                                   std::optional<std::int64_t> starterMinutes) const {
    auto payload = blockPayload(block);
    payload["lateByMs"] = lateByMs;
    // An ordinary start has neither the starter nor the minutes key, so a reader must test for
    // their presence, not for false or null.
    if (starterMinutes) {
        payload["starter"] = true;
        payload["minutes"] = *starterMinutes;
    }
    return append("block_started", payload);
}

EventRecord EventLog::blockPaused(const std::string& blockId) const {
    return append("block_paused", {{"blockId", blockId}});
}

EventRecord EventLog::blockResumed(const std::string& blockId) const {
    return append("block_resumed", {{"blockId", blockId}});
}

// Same type as a plain resume; the starter and minutes keys set it apart, as they do in
// blockStarted.
EventRecord EventLog::blockResumedFor(const std::string& blockId, std::int64_t minutes) const {
    return append("block_resumed", {{"blockId", blockId}, {"starter", true}, {"minutes", minutes}});
}

// Minutes may be fractional here, unlike in the other block events, hence the call to minutesJson.
EventRecord EventLog::blockExtended(const std::string& blockId, double minutes,
                                    const std::optional<std::string>& projectId) const {
    return append("block_extended", {{"blockId", blockId},
                                     {"minutes", minutesJson(minutes)},
                                     {"projectId", orNullJson(projectId)}});
}

// A skipped block also records its minutes; only the type tells it from a completed one.
EventRecord EventLog::blockFinished(bool skipped, const Block& block, std::int64_t minutes) const {
    auto payload = blockPayload(block);
    payload["minutes"] = minutes;
    return append(skipped ? "block_skipped" : "block_completed", payload);
}

// Also a block_skipped event, but for a block that was still waiting: it has the planned key and
// no kind, project, habit or minutes.
EventRecord EventLog::plannedBlockSkipped(const std::string& blockId) const {
    return append("block_skipped", {{"blockId", blockId}, {"planned", true}});
}

// saveBreadcrumb calls this only when the trimmed note is not empty, so clearing a note logs
// nothing.
EventRecord EventLog::breadcrumbSaved(const std::string& projectId) const {
    return append("breadcrumb_saved", {{"projectId", projectId}});
}

EventRecord EventLog::habitLogged(std::string_view result, const std::string& habitId,
                                  const std::string& date) const {
    // The type depends on the result and comes from habitEventType; append needs it as a
    // std::string.
    return append(std::string(habitEventType(result)), {{"habitId", habitId}, {"date", date}});
}

// The event points to the plan and leaves out the text of the reflection.
EventRecord EventLog::dayReflected(const std::string& planId) const {
    return append("day_reflected", {{"planId", planId}});
}

EventRecord EventLog::dayClosed(const std::string& date, const std::string& tomorrow,
                                const std::optional<std::string>& projectId) const {
    return append("day_closed",
                  {{"date", date}, {"tomorrow", tomorrow}, {"projectId", orNullJson(projectId)}});
}

// The title is left out, and due says only whether a due date is set, not which one.
EventRecord EventLog::taskCreated(const Task& task, bool captured) const {
    EventPayload payload = {{"taskId", task.id},
                            {"urgency", task.urgency},
                            {"size", task.size},
                            {"due", task.dueDate.has_value()}};
    // The key is added only when true, so its absence means the task was not captured.
    if (captured) {
        payload["captured"] = true;
    }
    return append("task_created", payload);
}

// Reopening appends an event of its own and leaves an earlier task_done in the log, so a count of
// finished tasks has to consider both types.
EventRecord EventLog::taskDoneChanged(const std::string& taskId, bool done) const {
    return append(done ? "task_done" : "task_reopened", {{"taskId", taskId}});
}

EventRecord EventLog::taskLetGo(const std::string& taskId) const {
    return append("task_let_go", {{"taskId", taskId}});
}

// tagged tells whether a project was given at capture; neither its id nor the text is logged.
EventRecord EventLog::parkingCaptured(const std::string& itemId, bool tagged) const {
    return append("parking_captured", {{"itemId", itemId}, {"tagged", tagged}});
}

// Both ways of moving an item write parking_moved: toTasks marks this one, and a projectId marks
// the move to a project.
EventRecord EventLog::parkingMovedToTasks(const std::string& itemId) const {
    return append("parking_moved", {{"itemId", itemId}, {"toTasks", true}});
}

EventRecord EventLog::parkingMovedToProject(const std::string& itemId,
                                            const std::string& projectId) const {
    return append("parking_moved", {{"itemId", itemId}, {"projectId", projectId}});
}

EventRecord EventLog::parkingDismissed(const std::string& itemId) const {
    return append("parking_dismissed", {{"itemId", itemId}});
}

} // namespace gw
