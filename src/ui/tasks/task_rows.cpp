/*
 * Turns tasks into the named values that a list on screen shows. taskRows builds one map per task,
 * taking its small line from detailLine, which in turn asks dueText for the date, and
 * taskRowFields gives the same names to the list model that receives the maps. Today's date, the
 * time and the texts come in through the context, so nothing here reads a clock or the store.
 */
#include "ui/tasks/task_rows.h"

#include "core/dates.h"
#include "core/task_triage.h"
#include "ui/lists/row_values.h"

#include <QDate>
#include <QLocale>

namespace gw {
namespace {

// The short date of the interface language: abbreviated weekday, day and abbreviated month.
QString shortDate(const std::string& dateKey) {
    const DateParts parts = parseDateKey(dateKey);
    // The locale is fixed, not taken from the system, so day and month names do not change with
    // the machine's language.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDate(parts.y, parts.m, parts.d), QStringLiteral("ddd, MMM d"));
}

// The dot goes in only between two parts: a task of size block without a due date gives the size
// text alone, and one with neither gives an empty line.
std::string detailLine(const Task& task, const std::string& today, const TextCatalogue& texts) {
    std::string line = task.dueDate ? dueText(*task.dueDate, today, texts) : "";
    if (task.size == "block")
        line += (line.empty() ? "" : " · ") + texts.lookup("tasks.size.block");
    return line;
}

QString named(const TextCatalogue& texts, const char* key, const std::string& title) {
    return qs(texts.lookup(key) + ": " + title);
}

} // namespace

std::string dueText(const std::string& dueDate, const std::string& today,
                    const TextCatalogue& texts) {
    // The count is positive for a later day, so 0 and an overdue -3 both read as today, 1 as
    // tomorrow, and 2 or more as a short date.
    const int days = daysBetween(today, dueDate);
    const std::string when = days <= 0   ? texts.lookup("tasks.dueToday")
                             : days == 1 ? texts.lookup("tasks.dueTomorrow")
                                         : shortDate(dueDate).toStdString();
    return texts.lookup("tasks.due", {{"when", when}});
}

// These names must match the keys that taskRows inserts, so a new field has to be added in both
// places.
QStringList taskRowFields() {
    return {
        QStringLiteral("id"),          QStringLiteral("title"),      QStringLiteral("done"),
        QStringLiteral("urgency"),     QStringLiteral("size"),       QStringLiteral("dueDate"),
        QStringLiteral("detail"),      QStringLiteral("nudge"),      QStringLiteral("doneName"),
        QStringLiteral("urgencyName"), QStringLiteral("moveUpName"), QStringLiteral("moveDownName"),
        QStringLiteral("editName"),    QStringLiteral("aboveId"),    QStringLiteral("belowId")};
}

std::vector<QVariantMap> taskRows(const std::vector<Task>& tasks, const TaskRowContext& context,
                                  bool neighbours) {
    const auto& texts = context.texts;
    std::vector<QVariantMap> rows;
    rows.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Task& task = tasks[i];
        const bool hasAbove = neighbours && i > 0;
        // Adding to i keeps the unsigned arithmetic from wrapping. Of three tasks the first gets
        // only a belowId, the last only an aboveId, and a single task gets neither.
        const bool hasBelow = neighbours && i + 1 < tasks.size();
        // The urgency is the one in effect today, not the stored field, and a done task never
        // shows a nudge.
        rows.push_back({
            {QStringLiteral("id"), qs(task.id)},
            {QStringLiteral("title"), qs(task.title)},
            {QStringLiteral("done"), task.done},
            {QStringLiteral("urgency"), qs(effectiveUrgency(task, context.today))},
            {QStringLiteral("size"), qs(task.size)},
            {QStringLiteral("dueDate"), qs(task.dueDate)},
            {QStringLiteral("detail"), qs(detailLine(task, context.today, texts))},
            {QStringLiteral("nudge"),
             !task.done && needsNudge(task, context.now, context.nudgeDays, context.today)},
            {QStringLiteral("doneName"),
             qs(texts.lookup(task.done ? "tasks.markUndone" : "tasks.markDone",
                             {{"title", task.title}}))},
            {QStringLiteral("urgencyName"),
             qs(texts.lookup("tasks.urgencyFor", {{"title", task.title}}))},
            {QStringLiteral("moveUpName"), named(texts, "common.moveUp", task.title)},
            {QStringLiteral("moveDownName"), named(texts, "common.moveDown", task.title)},
            {QStringLiteral("editName"), named(texts, "tasks.edit", task.title)},
            {QStringLiteral("aboveId"), hasAbove ? qs(tasks[i - 1].id) : QString()},
            {QStringLiteral("belowId"), hasBelow ? qs(tasks[i + 1].id) : QString()},
        });
    }
    return rows;
}

} // namespace gw
