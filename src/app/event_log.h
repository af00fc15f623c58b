#pragma once

// The append-only history of what the user did. Each event reports a change already written,
// so callers append after the record change (pause, resume and extend excepted: those go just
// before the block's new timer is stored).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "storage/events_repository.h"

namespace gw {

class EventLog {
public:
    explicit EventLog(const EventsRepository& events) : events_(events) {}

    // A plan made on the fly because a block was added or a task done next on an empty day.
    EventRecord planCreatedQuick(const std::string& planId) const;
    // Planning a session: plan_created when the day had no plan, plan_updated otherwise.
    EventRecord planSaved(bool created, const std::string& planId, const std::string& energy,
                          std::int64_t blocks) const;
    EventRecord sessionPlanned(const std::string& planId, std::int64_t minutes,
                               std::int64_t blocks) const;
    EventRecord sessionContinued(const std::string& planId, std::int64_t minutes) const;

    // `starterMinutes` is given for a starter run ("Just 5 minutes").
    EventRecord blockStarted(const Block& block, std::int64_t lateByMs,
                             std::optional<std::int64_t> starterMinutes) const;
    EventRecord blockPaused(const std::string& blockId) const;
    EventRecord blockResumed(const std::string& blockId) const;
    // "Resume for just N minutes".
    EventRecord blockResumedFor(const std::string& blockId, std::int64_t minutes) const;
    // Less than a whole extension when the cap cut it, so not always whole minutes.
    EventRecord blockExtended(const std::string& blockId, double minutes,
                              const std::optional<std::string>& projectId) const;
    // block_completed, or block_skipped when the run was skipped.
    EventRecord blockFinished(bool skipped, const Block& block, std::int64_t minutes) const;
    // A waiting block skipped without running.
    EventRecord plannedBlockSkipped(const std::string& blockId) const;

    EventRecord breadcrumbSaved(const std::string& projectId) const;
    // `result` is full, tiny or skipped.
    EventRecord habitLogged(std::string_view result, const std::string& habitId,
                            const std::string& date) const;
    EventRecord dayReflected(const std::string& planId) const;
    EventRecord dayClosed(const std::string& date, const std::string& tomorrow,
                          const std::optional<std::string>& projectId) const;

    // `captured` marks a task saved from the capture window.
    EventRecord taskCreated(const Task& task, bool captured = false) const;
    // task_done, or task_reopened when ticked back on.
    EventRecord taskDoneChanged(const std::string& taskId, bool done) const;
    EventRecord taskLetGo(const std::string& taskId) const;

    EventRecord parkingCaptured(const std::string& itemId, bool tagged) const;
    EventRecord parkingMovedToTasks(const std::string& itemId) const;
    EventRecord parkingMovedToProject(const std::string& itemId,
                                      const std::string& projectId) const;
    EventRecord parkingDismissed(const std::string& itemId) const;

private:
    EventRecord append(const std::string& type, const EventPayload& payload) const;

    const EventsRepository& events_;
};

} // namespace gw
