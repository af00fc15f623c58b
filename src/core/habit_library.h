#pragma once

// The starter library of suggested habits. Its texts live in the catalogue under
// `library.<key>` (`name`, `anchor`, `full`, `tiny`).

#include <array>
#include <string>
#include <string_view>

namespace gw {

struct HabitLibraryEntry {
    std::string_view key;
    std::string_view type;      // floating | fixed
    std::string_view fixedTime; // empty for floating habits
    int minutes = 0;
    std::string_view category;
    std::string_view icon;
};

inline constexpr std::array<HabitLibraryEntry, 13> HABIT_LIBRARY{{
    {"meditation", "floating", "", 10, "mind", "🌬️"},
    {"walk", "floating", "", 10, "movement", "🚶"},
    {"stretch", "floating", "", 5, "body", "🧘"},
    {"workout", "floating", "", 20, "movement", "💪"},
    {"nothing", "floating", "", 5, "mind", "😌"},
    {"breathe", "floating", "", 2, "mind", "🫁"},
    {"eyes", "floating", "", 2, "body", "👀"},
    {"outside", "floating", "", 5, "movement", "🌤️"},
    {"tidy", "floating", "", 5, "other", "🧹"},
    {"hydration", "floating", "", 2, "body", "💧"},
    {"reading", "floating", "", 15, "learning", "📖"},
    {"journaling", "floating", "", 10, "reflection", "✍️"},
    {"spiritual", "fixed", "20:00", 15, "spirit", "🕯️"},
}};

// The catalogue key of one of an entry's texts: `name`, `anchor`, `full` or `tiny`.
std::string libraryTextKey(const HabitLibraryEntry& entry, std::string_view field);

// Null when no entry has the key.
const HabitLibraryEntry* findLibraryEntry(std::string_view key);

} // namespace gw
