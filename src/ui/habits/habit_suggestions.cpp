/*
 * Lists habits from the library that can still be added, and creates one on request. The rows are
 * rebuilt in refresh from the state's habits; add leaves them alone, so the list changes when a
 * state with different habits arrives.
 */
#include "ui/habits/habit_suggestions.h"

#include "app/app_store.h"
#include "core/habits.h"
#include "ui/lists/row_values.h"

namespace gw {
namespace {

QVariantMap suggestionRow(const HabitLibraryEntry& entry, const TextCatalogue& texts) {
    const std::string name = texts.lookup(libraryTextKey(entry, "name"));
    return {
        {QStringLiteral("id"), qs(std::string(entry.key))},
        {QStringLiteral("icon"), qs(std::string(entry.icon))},
        {QStringLiteral("name"), qs(name)},
        {QStringLiteral("minutes"), qs(texts.lookup("common.minutes", {{"count", entry.minutes}}))},
        {QStringLiteral("accessibleName"),
         qs(texts.lookup("habits.addSuggested", {{"name", name}}))}};
}

} // namespace

HabitSuggestions::HabitSuggestions(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent),
      entries_({QStringLiteral("id"), QStringLiteral("icon"), QStringLiteral("name"),
                QStringLiteral("minutes"), QStringLiteral("accessibleName")}) {}

void HabitSuggestions::attach() {
    // Switches the model on for the first user alone: with two rows attached, users_ goes 0, 1, 2
    // and setActive(true) runs once.
    if (++users_ == 1)
        setActive(true);
}

void HabitSuggestions::detach() {
    // The test for zero keeps a surplus detach from making the count negative, after which the
    // next attach would not reach 1 and the model would stay inactive.
    if (users_ > 0 && --users_ == 0)
        setActive(false);
}

void HabitSuggestions::refresh(const AppState& state, const AppState* previous) {
    if (previous && state.habits == previous->habits)
        return;
    const auto& texts = englishTexts();
    std::vector<QVariantMap> rows;
    for (const HabitLibraryEntry* entry : suggestedHabits(state.habits, texts))
        rows.push_back(suggestionRow(*entry, texts));
    entries_.setRows(std::move(rows));
}

QString HabitSuggestions::add(const QString& key) {
    const HabitLibraryEntry* entry = findLibraryEntry(key.toStdString());
    if (!entry)
        return {};
    // Assigned inside the callback, so it is still empty if creation does not get that far.
    QString id;
    attempt("createHabit", [&](AppStore& store) {
        id = qs(store.createHabit(habitFromLibrary(*entry, englishTexts())).id);
    });
    return id;
}

} // namespace gw
