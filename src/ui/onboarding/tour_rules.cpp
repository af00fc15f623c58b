#include "ui/onboarding/tour_rules.h"

#include "core/habit_library.h"
#include "core/habits.h"
#include "core/plain_text.h"
#include "core/texts.h"
#include "core/typed_fields.h"

#include <algorithm>

namespace gw {
namespace {

HabitFields libraryHabit(std::string_view key) {
    const HabitLibraryEntry* entry = findLibraryEntry(key);
    // An unknown key throws instead of being skipped, so a caller gets either the complete set of
    // habits or none.
    if (!entry)
        throw std::invalid_argument("Unknown library habit: " + std::string(key));
    return habitFromLibrary(*entry, englishTexts());
}

NewHabit toNewHabit(const HabitFields& f) {
    // Values are matched by position, so this order must follow the fields of NewHabit; two texts
    // swapped here would still compile.
    return NewHabit{f.name,      f.anchor,         f.fullVersion, f.tinyVersion, f.type,
                    f.fixedTime, f.defaultMinutes, f.category,    f.icon};
}

NewTask oneOff(const char* titleKey, const char* urgency, const char* size) {
    NewTask task;
    task.title = t(titleKey);
    task.urgency = urgency;
    task.size = size;
    return task;
}

} // namespace

// The order decides what each new project gets. With 8 colours and 12 icons the two lists wrap at
// different points, so a pair comes back only after 24 projects.
const std::vector<std::string> PROJECT_COLOURS{"#FF6B61", "#2A9D8F", "#F4B740", "#7C6FE0",
                                               "#4A90D9", "#E07BB5", "#6BAF5B", "#B08257"};
const std::vector<std::string> PROJECT_ICONS{"🚀",    "📚", "💻", "🎨", "🎵", "✍️",
                                             "🧪", "🏡", "💼", "🌱", "🎮", "📈"};

TourAnswers tourAnswers(const std::vector<std::string>& names, std::size_t existing,
                        const std::vector<std::string>& habitKeys, const TourHours& hours) {
    TourAnswers answers;
    for (const auto& name : names) {
        const std::string_view text = trimmed(name);
        if (text.empty())
            continue;
        const std::size_t turn = existing + answers.projects.size();
        answers.projects.push_back(NewProject{std::string(text),
                                              PROJECT_COLOURS[turn % PROJECT_COLOURS.size()],
                                              PROJECT_ICONS[turn % PROJECT_ICONS.size()], "", 1});
    }
    for (const auto& key : habitKeys)
        answers.habits.push_back(libraryHabit(key));
    answers.settings = {{"lunchEnabled", hours.lunchEnabled}, {"onboardingDone", true}};
    if (const auto start = readTypedField(TypedForm::time, hours.workStart))
        answers.settings["workStart"] = *start;
    if (const auto end = readTypedField(TypedForm::time, hours.workEnd))
        answers.settings["workEnd"] = *end;
    return answers;
}

bool tourHoursReadable(const TourHours& hours) {
    return !typedFieldProblem(TypedForm::time, hours.workStart) &&
           !typedFieldProblem(TypedForm::time, hours.workEnd);
}

std::vector<std::string> tourNameIcons(const std::vector<std::string>& names,
                                       std::size_t existing) {
    std::vector<std::string> icons;
    std::size_t turn = existing;
    for (const auto& name : names) {
        icons.push_back(PROJECT_ICONS[turn % PROJECT_ICONS.size()]);
        // Must move on under the same condition as tourAnswers. With none existing, the names ""
        // and "A" both show icon 0, since the blank takes no turn.
        if (!trimmed(name).empty())
            ++turn;
    }
    return icons;
}

std::vector<std::string> toggleTourHabit(std::vector<std::string> chosen, std::string_view key) {
    const auto found = std::find(chosen.begin(), chosen.end(), key);
    // Removal is tried before the limit is looked at, so a full list can still be reduced. New
    // keys go at the end, which keeps the order of choosing.
    if (found != chosen.end())
        chosen.erase(found);
    else if (chosen.size() < MAX_TOUR_HABITS)
        chosen.emplace_back(key);
    return chosen;
}

bool tourHabitEnabled(const std::vector<std::string>& chosen, std::string_view key) {
    // A chosen key stays enabled when the list is full, or it could no longer be switched off.
    return chosen.size() < MAX_TOUR_HABITS ||
           std::find(chosen.begin(), chosen.end(), key) != chosen.end();
}

SeedBundle sampleBundle() {
    SeedBundle bundle;
    bundle.projects = {
        SeedProject{
            NewProject{t("sample.project1"), PROJECT_COLOURS[0], "📚", t("sample.project1Next"), 1},
            {t("sample.project1Task1"), t("sample.project1Task2")}},
        SeedProject{
            NewProject{t("sample.project2"), PROJECT_COLOURS[1], "💻", t("sample.project2Next"), 1},
            {t("sample.project2Task1")}},
    };
    // Four habits are fine here because the tour's limit is applied in toggleTourHabit, not when
    // records are built. Each key must exist in the library, else libraryHabit throws.
    for (const char* key : {"walk", "stretch", "hydration", "spiritual"})
        bundle.habits.push_back(toNewHabit(libraryHabit(key)));
    bundle.parking = {t("sample.parking1"), t("sample.parking2")};
    bundle.tasks = {oneOff("sample.task1", "soon", "quick"),
                    oneOff("sample.task2", "later", "block")};
    return bundle;
}

} // namespace gw
