/*
 * Builds catalogue keys such as "library.walk.name" and looks up library entries by key.
 */
#include "core/habit_library.h"

#include <algorithm>

namespace gw {

std::string libraryTextKey(const HabitLibraryEntry& entry, std::string_view field) {
    std::string key = "library.";
    key += entry.key;
    key += '.';
    key += field;
    return key;
}

const HabitLibraryEntry* findLibraryEntry(std::string_view key) {
    const auto entry = std::find_if(HABIT_LIBRARY.begin(), HABIT_LIBRARY.end(),
                                    [&](const HabitLibraryEntry& e) { return e.key == key; });
    // The pointer refers to the constant table, so it stays valid and nobody frees it.
    return entry == HABIT_LIBRARY.end() ? nullptr : &*entry;
}

} // namespace gw
