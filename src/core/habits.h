#pragma once

// Habit progress without streaks: a day is kept when the full or the tiny version was done.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/habit_library.h"
#include "core/records.h"
#include "core/texts.h"

namespace gw {

enum class HabitStatus { Kept, New, OnTrack, MissedOnce, FreshStart };

// "kept", "new", "onTrack", "missedOnce" or "freshStart".
std::string_view habitStatusName(HabitStatus status);

// The fields a new habit is created with.
struct HabitFields {
    std::string name;
    std::string anchor;
    std::string fullVersion;
    std::string tinyVersion;
    std::string type = "floating";
    std::optional<std::string> fixedTime;
    std::int64_t defaultMinutes = 10;
    std::string category = "other";
    std::string icon;

    bool operator==(const HabitFields&) const = default;
};

struct MonthKept {
    std::string month;
    int daysKept = 0;

    bool operator==(const MonthKept&) const = default;
};

// True for `full` and `tiny`; `skipped` and anything else is a miss.
bool isKeptResult(std::string_view result);

HabitFields habitFromLibrary(const HabitLibraryEntry& entry, const TextCatalogue& texts);

// Library entries whose name no live habit already uses (paused habits count), in library order.
std::vector<const HabitLibraryEntry*> suggestedHabits(const std::vector<Habit>& habits,
                                                      const TextCatalogue& texts);

// `logs` may hold other habits' logs; only this habit's live ones are read.
HabitStatus habitStatus(const Habit& habit, const std::vector<HabitLog>& logs,
                        std::string_view day);

MonthKept daysKeptThisMonth(const Habit& habit, const std::vector<HabitLog>& logs,
                            std::string_view day);

// The event a logged result appends: habit_done_full, habit_done_tiny or habit_skipped.
std::string_view habitEventType(std::string_view result);

} // namespace gw
