#pragma once

// What the habit editor holds during one visit, and the habit it saves.

#include <optional>
#include <string>

#include "core/habits.h"
#include "core/records.h"
#include "core/texts.h"

namespace gw {

// The editor's values as their fields show them. The time is kept whatever the type, so that
// switching to "between blocks" and back within one visit gives the typed time again.
struct HabitDraft {
    std::string name;
    std::string anchor;
    std::string fullVersion;
    std::string tinyVersion;
    std::string type = "floating";
    std::string fixedTime = "20:00";
    std::string minutes = "10"; // as typed; empty counts as 0
    std::string category = "other";
    std::string icon = "🌱";

    bool operator==(const HabitDraft&) const = default;
};

// A library entry's or a stored habit's values; a missing fixed time offers 20:00.
HabitDraft draftFrom(const HabitFields& fields);
HabitDraft draftFrom(const Habit& habit);

// The fields to store, or nothing while the time (for a fixed habit) is not a clock time or the
// minutes are neither empty nor a whole number from 1 to 240. A blank name falls back to the
// trimmed full version, then to "Habit"; the other texts are stored as typed.
std::optional<HabitFields> habitToSave(const HabitDraft& draft, const TextCatalogue& texts);

// "After {{anchor}}, I will {{action}}." with the placeholders standing in for empty fields.
std::string draftPreview(const HabitDraft& draft, const TextCatalogue& texts);

} // namespace gw
