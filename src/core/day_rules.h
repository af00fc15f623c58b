#pragma once

// Whether a session is still going, and which projects the day focuses on.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace gw {

// A running block keeps the session live; otherwise waiting blocks do, for `gapMinutes` after
// the last activity (the session's start or a block's end).
bool isSessionLive(const std::vector<Block>& blocks, const DayPlan& plan, std::int64_t now,
                   std::int64_t gapMinutes);

std::int64_t pendingMinutes(const std::vector<Block>& blocks);

std::optional<std::int64_t> sessionEndsAt(const DayPlan& plan);

// Actual minutes of the work done since the session started.
std::int64_t sessionFocusMinutes(const std::vector<Block>& blocks, const DayPlan& plan);

// Project id -> latest date key it was worked on.
using LastWorked = std::map<std::string, std::string, std::less<>>;

// Projects that waited longest (weighted) first; ties turn by one project each day.
std::vector<std::string> suggestFocusProjects(const std::vector<Project>& projects,
                                              const LastWorked& lastWorked,
                                              std::string_view dateKey, int count);

// Puts the project chosen at yesterday's close first, when it is still active.
std::vector<std::string> preferStartWith(const std::vector<std::string>& projectIds,
                                         const std::optional<std::string>& startWith,
                                         const std::vector<Project>& projects, int count);

struct DayCloseState {
    bool closedToday = false;
    std::optional<std::string> startWith;

    bool operator==(const DayCloseState&) const = default;
};

DayCloseState dayCloseState(const std::vector<EventRecord>& events, std::string_view dateKey);

} // namespace gw
