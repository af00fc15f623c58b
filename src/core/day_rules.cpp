/*
 * Decides whether a work session is still running, sums its minutes, picks the projects to focus
 * on and reads what earlier day closes said about a given day. Instants are in milliseconds and
 * durations in minutes, joined through MINUTE_MS. The functions keep no state; a caller can pass
 * the suggested ids and the startWith from dayCloseState on to preferStartWith.
 */
#include "core/day_rules.h"

#include <algorithm>
#include <cstddef>

#include "core/block_rules.h"
#include "core/dates.h"

namespace gw {

bool isSessionLive(const std::vector<Block>& blocks, const DayPlan& plan, std::int64_t now,
                   std::int64_t gapMinutes) {
    const auto live = sortBlocks(blocks);
    if (std::any_of(live.begin(), live.end(),
                    [](const Block& b) { return b.status == "active"; })) {
        // An active block wins over the gap, however long ago it began.
        return true;
    }
    if (pendingBlocks(blocks).empty()) {
        return false;
    }
    // With no session start and no ended block this stays 0, so for a present-day clock the gap is
    // long exceeded and the session is not live.
    std::int64_t lastActivity = plan.sessionStartedAt.value_or(0);
    for (const auto& block : live) {
        lastActivity = std::max(lastActivity, block.actualEnd.value_or(0));
    }
    // The limit is inclusive: with a gap of 30 minutes, exactly 1,800,000 ms after the last
    // activity is still live.
    return now - lastActivity <= gapMinutes * MINUTE_MS;
}

std::int64_t pendingMinutes(const std::vector<Block>& blocks) {
    std::int64_t total = 0;
    for (const auto& block : pendingBlocks(blocks)) {
        total += block.plannedMinutes;
    }
    return total;
}

// Without both a start and a length there is no end to give; a 90-minute session ends 5,400,000 ms
// after its start.
std::optional<std::int64_t> sessionEndsAt(const DayPlan& plan) {
    if (!plan.sessionStartedAt || !plan.sessionMinutes) {
        return std::nullopt;
    }
    return *plan.sessionStartedAt + *plan.sessionMinutes * MINUTE_MS;
}

// Counts done work alone, unlike the day review, which adds skipped work too. A block begun before
// the session started is left out even if it ended during it.
std::int64_t sessionFocusMinutes(const std::vector<Block>& blocks, const DayPlan& plan) {
    if (!plan.sessionStartedAt) {
        return 0;
    }
    std::int64_t total = 0;
    for (const auto& block : blocks) {
        if (!block.deletedAt && block.kind == "work" && block.status == "done" &&
            block.actualStart && *block.actualStart >= *plan.sessionStartedAt) {
            total += std::max<std::int64_t>(0, block.actualMinutes.value_or(0));
        }
    }
    return total;
}

std::vector<std::string> suggestFocusProjects(const std::vector<Project>& projects,
                                              const LastWorked& lastWorked,
                                              std::string_view dateKey, int count) {
    std::vector<const Project*> candidates;
    for (const auto& project : projects) {
        if (project.status == "active" && !project.deletedAt) {
            candidates.push_back(&project);
        }
    }
    // Returning here also keeps n above 0 for the remainders below.
    if (candidates.empty() || count <= 0) {
        return {};
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Project* a, const Project* b) {
        return a->sortOrder < b->sortOrder;
    });

    struct Scored {
        const Project* project;
        double score;
        int rank;
    };
    const int n = static_cast<int>(candidates.size());
    const std::string yearStart = std::string(dateKey.substr(0, 4)) + "-01-01";
    // The days since 1 January, wrapped to the candidate count, move the lead in ties by one each
    // day: on 5 January with 3 projects, 4 % 3 = 1.
    const int offset = daysBetween(yearStart, dateKey) % n;
    std::vector<Scored> scored;
    for (int i = 0; i < n; ++i) {
        const auto last = lastWorked.find(candidates[i]->id);
        // A project with no recorded day counts as having waited 7 days, the same as a week or
        // longer. One worked on today, or dated later, waits 0 and scores 0.
        const int waited =
            last == lastWorked.end() ? 7 : std::clamp(daysBetween(last->second, dateKey), 0, 7);
        // The second remainder keeps the rank in 0 to n-1: with n = 3 and offset 1, index 0 gives
        // -1, then 2, while index 1 gets rank 0 and leads the ties.
        scored.push_back({candidates[i], std::max(0.0, candidates[i]->rotationWeight) * waited,
                          ((i - offset) % n + n) % n});
    }
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.rank < b.rank;
    });
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < scored.size() && static_cast<int>(i) < count; ++i) {
        ids.push_back(scored[i].project->id);
    }
    return ids;
}

// An unusable choice returns the list as it came, without cutting it to count. Otherwise {a, b, c}
// with c chosen and count 2 becomes {c, a}.
std::vector<std::string> preferStartWith(const std::vector<std::string>& projectIds,
                                         const std::optional<std::string>& startWith,
                                         const std::vector<Project>& projects, int count) {
    const bool usable =
        startWith && std::any_of(projects.begin(), projects.end(), [&](const auto& p) {
            return p.id == *startWith && p.status == "active" && !p.deletedAt;
        });
    if (!usable) {
        return projectIds;
    }
    std::vector<std::string> ids = {*startWith};
    for (const auto& id : projectIds) {
        if (id != *startWith) {
            ids.push_back(id);
        }
    }
    // The chosen project survives even a count of 0, and taking the smaller size means the list is
    // never padded with empty ids.
    ids.resize(std::min(ids.size(), static_cast<std::size_t>(std::max(1, count))));
    return ids;
}

DayCloseState dayCloseState(const std::vector<EventRecord>& events, std::string_view dateKey) {
    std::vector<const EventRecord*> closes;
    for (const auto& event : events) {
        if (event.type == "day_closed") {
            closes.push_back(&event);
        }
    }
    // Going from oldest to newest lets the latest close decide startWith.
    std::stable_sort(closes.begin(), closes.end(),
                     [](const auto* a, const auto* b) { return a->timestamp < b->timestamp; });
    const auto textField = [](const EventPayload& payload,
                              const char* key) -> std::optional<std::string> {
        // The checks run in this order because a const object cannot supply a missing key; a field
        // that is absent or not text reads as empty.
        if (payload.is_object() && payload.contains(key) && payload[key].is_string()) {
            return payload[key].get<std::string>();
        }
        return std::nullopt;
    };
    DayCloseState state;
    for (const auto* event : closes) {
        if (textField(event->payload, "date") == dateKey) {
            state.closedToday = true;
        }
        if (textField(event->payload, "tomorrow") == dateKey) {
            // A later close for the same day without a project clears an earlier choice.
            state.startWith = textField(event->payload, "projectId");
        }
    }
    return state;
}

} // namespace gw
