#pragma once

// What the welcome tour's answers become: the projects, habits and settings it writes in one go,
// the habits a user may still choose, and the sample data.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_store.h"
#include "storage/seed_data.h"

namespace gw {

// The palette and icons new projects take in turn (the Theme shows the same lists).
extern const std::vector<std::string> PROJECT_COLOURS;
extern const std::vector<std::string> PROJECT_ICONS;

inline constexpr std::size_t MAX_TOUR_PROJECTS = 3;
inline constexpr std::size_t MAX_TOUR_HABITS = 3;

struct TourHours {
    std::string workStart;
    std::string workEnd;
    bool lunchEnabled = true;
};

// Blank names are left out; the others, trimmed, continue the palette after the `existing`
// projects. Habits come from the library keys in the order chosen. A work time is saved as HH:MM
// when it reads as a time of day; a blank one keeps the stored one.
TourAnswers tourAnswers(const std::vector<std::string>& names, std::size_t existing,
                        const std::vector<std::string>& habitKeys, const TourHours& hours);

// Both work times are blank or read as times of day: the tour may finish. Finishing over a time
// it cannot read would drop what the user typed without a word.
bool tourHoursReadable(const TourHours& hours);

// The icon beside each name field: the one its project will be given, so blanks before it and
// projects made on an earlier run move it on. A blank field shows the icon a name there would get.
std::vector<std::string> tourNameIcons(const std::vector<std::string>& names, std::size_t existing);

// Adds the key, or removes it when chosen already; a fourth habit is not taken.
std::vector<std::string> toggleTourHabit(std::vector<std::string> chosen, std::string_view key);
bool tourHabitEnabled(const std::vector<std::string>& chosen, std::string_view key);

// Two projects with their next steps and tasks, four library habits, two parked thoughts and
// two one-off tasks, in the catalogue's words.
SeedBundle sampleBundle();

} // namespace gw
