/*
 * Judges habit progress from logs and turns library entries into new habits or suggestions. The
 * status and the monthly count both go through resultsByDate, which leaves one result per date,
 * and both leave it to isKeptResult to say what counts as kept. Date keys are compared as text,
 * which matches calendar order because they are YYYY-MM-DD.
 */
#include "core/habits.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/dates.h"
#include "core/plain_text.h"

namespace gw {

namespace {

// Date → result of one habit's live logs; a later log of the same date wins.
std::map<std::string, std::string, std::less<>> resultsByDate(const Habit& habit,
                                                              const std::vector<HabitLog>& logs) {
    std::map<std::string, std::string, std::less<>> results;
    for (const auto& log : logs) {
        if (log.habitId == habit.id && !log.deletedAt) {
            // Assigning overwrites, so a later "skipped" undoes an earlier "full" on that date.
            results[log.date] = log.result;
        }
    }
    return results;
}

bool keptOn(const std::map<std::string, std::string, std::less<>>& results, std::string_view date) {
    const auto found = results.find(date);
    return found != results.end() && isKeptResult(found->second);
}

} // namespace

std::string_view habitStatusName(HabitStatus status) {
    switch (status) {
    case HabitStatus::Kept:
        return "kept";
    case HabitStatus::New:
        return "new";
    case HabitStatus::OnTrack:
        return "onTrack";
    case HabitStatus::MissedOnce:
        return "missedOnce";
    case HabitStatus::FreshStart:
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // name.
        break;
    }
    return "freshStart";
}

bool isKeptResult(std::string_view result) {
    return result == "full" || result == "tiny";
}

HabitFields habitFromLibrary(const HabitLibraryEntry& entry, const TextCatalogue& texts) {
    const auto text = [&](std::string_view field) {
        return texts.lookup(libraryTextKey(entry, field));
    };
    HabitFields fields;
    fields.name = text("name");
    fields.anchor = text("anchor");
    fields.fullVersion = text("full");
    fields.tinyVersion = text("tiny");
    fields.type = entry.type;
    // A floating entry leaves fixedTime unset rather than holding an empty text.
    if (!entry.fixedTime.empty()) {
        fields.fixedTime = std::string(entry.fixedTime);
    }
    fields.defaultMinutes = entry.minutes;
    fields.category = entry.category;
    fields.icon = entry.icon;
    return fields;
}

std::vector<const HabitLibraryEntry*> suggestedHabits(const std::vector<Habit>& habits,
                                                      const TextCatalogue& texts) {
    std::set<std::string, std::less<>> taken;
    for (const auto& habit : habits) {
        if (!habit.deletedAt) {
            // Names are trimmed and case-folded so that " walk" still blocks the suggestion
            // "Walk". A deleted habit frees its name again.
            taken.insert(foldCase(trimmed(habit.name)));
        }
    }
    std::vector<const HabitLibraryEntry*> suggestions;
    for (const auto& entry : HABIT_LIBRARY) {
        if (!taken.contains(foldCase(texts.lookup(libraryTextKey(entry, "name"))))) {
            suggestions.push_back(&entry);
        }
    }
    return suggestions;
}

// Looks at the day and the two before it. A habit created on 10 May and not logged is New on the
// 10th, MissedOnce on the 11th and FreshStart on the 12th.
HabitStatus habitStatus(const Habit& habit, const std::vector<HabitLog>& logs,
                        std::string_view day) {
    const auto results = resultsByDate(habit, logs);
    if (keptOn(results, day)) {
        return HabitStatus::Kept;
    }
    const std::string created = dateKey(habit.createdAt);
    const std::string yesterday = addDays(day, -1);
    const std::string dayBefore = addDays(day, -2);
    // This precedes the check on yesterday, so a habit created today is not blamed for a day
    // before it existed.
    if (yesterday < created) {
        return HabitStatus::New;
    }
    if (keptOn(results, yesterday)) {
        return HabitStatus::OnTrack;
    }
    // A day before the habit existed counts like a kept one, so the first miss stays a single
    // miss.
    if (dayBefore < created || keptOn(results, dayBefore)) {
        return HabitStatus::MissedOnce;
    }
    return HabitStatus::FreshStart;
}

MonthKept daysKeptThisMonth(const Habit& habit, const std::vector<HabitLog>& logs,
                            std::string_view day) {
    MonthKept kept{monthKey(day), 0};
    // One entry per date means several logs on a day count once. The whole month of the given day
    // is read, including dates after it.
    for (const auto& [date, result] : resultsByDate(habit, logs)) {
        if (monthKey(date) == kept.month && isKeptResult(result)) {
            ++kept.daysKept;
        }
    }
    return kept;
}

// A result other than "full" or "tiny" is reported as skipped, in line with isKeptResult.
std::string_view habitEventType(std::string_view result) {
    if (result == "full") {
        return "habit_done_full";
    }
    if (result == "tiny") {
        return "habit_done_tiny";
    }
    return "habit_skipped";
}

} // namespace gw
