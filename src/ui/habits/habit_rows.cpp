/*
 * Shapes one habit and the log entries into the row a list shows for the current day.
 * habitTodayRow looks up today's result once and derives both the raw value and its wording from
 * it, so the two cannot disagree.
 */
#include "ui/habits/habit_rows.h"

#include "ui/lists/row_values.h"

#include <algorithm>

namespace gw {
namespace {

std::string todaysResult(const Habit& habit, const std::vector<HabitLog>& logs,
                         const std::string& today) {
    // The first entry that fits wins. An entry marked deleted is passed over, so a habit whose log
    // was undone that way counts as not logged.
    const auto log = std::find_if(logs.begin(), logs.end(), [&](const HabitLog& entry) {
        return entry.habitId == habit.id && entry.date == today && !entry.deletedAt;
    });
    return log == logs.end() ? "" : log->result;
}

std::string loggedText(const std::string& result, const TextCatalogue& texts) {
    if (result == "full")
        return texts.lookup("habits.loggedFull");
    if (result == "tiny")
        return texts.lookup("habits.loggedTiny");
    if (result == "skipped")
        return texts.lookup("habits.loggedSkipped");
    return "";
}

} // namespace

// Keep these names in step with the keys habitTodayRow fills: RecordListModel gives no role to a
// key missing here, and an empty value for a name the row lacks.
QStringList habitTodayFields() {
    return {QStringLiteral("id"),         QStringLiteral("name"),        QStringLiteral("icon"),
            QStringLiteral("fixedTime"),  QStringLiteral("tinyVersion"), QStringLiteral("result"),
            QStringLiteral("loggedText"), QStringLiteral("undoName")};
}

QVariantMap habitTodayRow(const Habit& habit, const std::vector<HabitLog>& logs,
                          const std::string& today, const TextCatalogue& texts) {
    const std::string result = todaysResult(habit, logs, today);
    // Both conditions matter: a time left on a habit of another type stays hidden, and the
    // dereference below needs the time to be present.
    const bool pinned = habit.type == "fixed" && habit.fixedTime;
    return {
        {QStringLiteral("id"), qs(habit.id)},
        {QStringLiteral("name"), qs(habit.name)},
        {QStringLiteral("icon"), qs(habit.icon.empty() ? "🌱" : habit.icon)},
        {QStringLiteral("fixedTime"), pinned ? qs(*habit.fixedTime) : QString()},
        {QStringLiteral("tinyVersion"), qs(habit.tinyVersion)},
        {QStringLiteral("result"), qs(result)},
        {QStringLiteral("loggedText"), qs(loggedText(result, texts))},
        {QStringLiteral("undoName"), qs(texts.lookup("habits.undo") + ": " + habit.name)},
    };
}

} // namespace gw
