#pragma once

// A kind look back at one day: what was done, and the wins worth saying out loud.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

namespace gw {

struct DayReviewInput {
    std::string date;
    std::vector<Block> blocks;
    std::vector<Project> projects;
    std::vector<Habit> habits;
    std::vector<HabitLog> habitLogs;
    std::vector<EventRecord> events;
    std::int64_t openParkingCount = 0;
};

struct ProjectFocus {
    std::optional<std::string> projectId; // null groups the work without a project
    std::string name;
    std::string colour;
    std::string icon;
    std::int64_t blocks = 0;
    std::int64_t minutes = 0;

    bool operator==(const ProjectFocus&) const = default;
};

struct HabitKept {
    std::string habitId;
    std::string name;
    std::string icon;
    std::string result;

    bool operator==(const HabitKept&) const = default;
};

// Shown with the text "summary.wins." + key; every parameter is a count or minutes.
struct Win {
    std::string key;
    std::map<std::string, std::int64_t> params;

    bool operator==(const Win&) const = default;
};

struct DaySummary {
    std::string date;
    std::int64_t focusMinutes = 0;
    std::int64_t workBlocksDone = 0;
    std::vector<ProjectFocus> projects;
    std::vector<HabitKept> habitsKept;
    std::int64_t breadcrumbsSaved = 0;
    std::int64_t tasksDone = 0;
    std::int64_t thoughtsCaptured = 0;
    std::int64_t parkingToReview = 0;
    std::int64_t extensions = 0;
    std::vector<Win> wins;
    bool quietDay = true;

    bool operator==(const DaySummary&) const = default;
};

DaySummary dayReview(const DayReviewInput& input);

} // namespace gw
