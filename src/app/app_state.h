#pragma once

// Everything the main window's screens read: one plain value, replaced field by field by the
// store's actions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/day_rules.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/timer.h"

namespace gw {

// The running block with its timer.
struct ActiveBlock {
    Block block;
    TimerState timer;

    bool operator==(const ActiveBlock&) const = default;
};

// A mascot moment to show as a toast. `text` is a key under `moments.`; `key` grows with every
// moment so that a repeated moment still shows again.
struct Moment {
    std::string pose;
    std::string text;
    nlohmann::json params = nlohmann::json::object();
    bool confetti = false;
    std::int64_t key = 0;

    bool operator==(const Moment&) const = default;
};

// The block that just ended, for the between-blocks screen.
struct LastFinished {
    std::string blockId;
    std::string kind;
    std::optional<std::string> projectId;
    std::optional<std::string> habitId;
    std::int64_t minutes = 0;
    std::string status; // done | skipped

    bool operator==(const LastFinished&) const = default;
};

struct AppState {
    bool ready = false;
    Settings settings = DEFAULT_SETTINGS;
    std::vector<Project> projects; // live, archived ones included
    std::vector<Habit> habits;     // live, inactive ones included
    std::string today;
    std::optional<DayPlan> plan;
    std::vector<Block> blocks; // the plan's live blocks, in sortBlocks order
    std::optional<ActiveBlock> active;
    // From the earlier of the month's first day and the day before yesterday, up to today.
    std::vector<HabitLog> habitLogs;
    std::int64_t parkingOpen = 0;
    std::optional<Moment> moment;
    std::optional<LastFinished> lastFinished;
    std::int64_t awayGapMs = 0; // an away gap waiting for the user's answer
    DayCloseState dayClose;
    std::vector<Task> tasks; // one-off tasks open or done since today's midnight
    bool sessionPromptOpen = false;

    bool operator==(const AppState&) const = default;
};

} // namespace gw
