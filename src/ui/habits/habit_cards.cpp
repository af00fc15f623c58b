/*
 * Builds the maps behind the habit cards. habitCardRows picks and orders the habits, and
 * habitCardRow extends each one's habitTodayRow with its texts, its nudge and its month of dots.
 * Nothing is kept between calls: the logs, today's date and the text catalogue are handed down to
 * the helpers. habitCardFields lists the keys that the rows carry, so a new key has to be added in
 * both places.
 */
#include "ui/habits/habit_cards.h"

#include "core/dates.h"
#include "core/habit_sentence.h"
#include "core/habits.h"
#include "ui/habits/habit_rows.h"
#include "ui/lists/row_values.h"

namespace gw {
namespace {

// This month's logged results of one habit, by day number.
QVariantMap monthResults(const Habit& habit, const std::vector<HabitLog>& logs,
                         const std::string& today) {
    const std::string month = monthKey(today);
    QVariantMap results;
    for (const HabitLog& log : logs) {
        // The key is the plain day number as text, so a log of the 7th lands under "7" without a
        // leading zero. Should two live logs share a day, the later one in the list replaces the
        // earlier.
        if (log.habitId == habit.id && !log.deletedAt && monthKey(log.date) == month)
            results.insert(QString::number(parseDateKey(log.date).d), qs(log.result));
    }
    return results;
}

std::string timingLine(const Habit& habit, const TextCatalogue& texts) {
    // The time is read only after both tests pass; a fixed habit that has no time gets the
    // floating text instead of reading an empty optional.
    const std::string when = habit.type == "fixed" && habit.fixedTime
                                 ? texts.lookup("habits.fixedAt", {{"time", *habit.fixedTime}})
                                 : texts.lookup("habits.floating");
    return when + " · " + texts.lookup("common.minutes", {{"count", habit.defaultMinutes}});
}

void addNudge(QVariantMap& row, const Habit& habit, const std::vector<HabitLog>& logs,
              const std::string& today, const TextCatalogue& texts) {
    const HabitStatus status = habitStatus(habit, logs, today);
    // A paused habit gets no nudge, whatever its logs say.
    const bool nudged =
        habit.active && (status == HabitStatus::MissedOnce || status == HabitStatus::FreshStart);
    const std::string name = nudged ? std::string(habitStatusName(status)) : "";
    row.insert(QStringLiteral("nudge"), qs(name));
    // The status name is also the end of the text key, so missedOnce looks up
    // habits.nudge.missedOnce. A further nudged status would need a text under its own name.
    row.insert(QStringLiteral("nudgeText"),
               nudged ? qs(texts.lookup("habits.nudge." + name)) : QString());
    row.insert(QStringLiteral("nudgePose"),
               QString::fromLatin1(status == HabitStatus::MissedOnce ? "shrug" : "idle"));
}

void addDots(QVariantMap& row, const Habit& habit, const std::vector<HabitLog>& logs,
             const std::string& today, const TextCatalogue& texts) {
    // monthResults copies each result without judging it, so the count comes from
    // daysKeptThisMonth and not from the size of that map.
    const int kept = daysKeptThisMonth(habit, logs, today).daysKept;
    row.insert(QStringLiteral("daysInMonth"), daysInMonth(today));
    row.insert(QStringLiteral("dayOfMonth"), parseDateKey(today).d);
    row.insert(QStringLiteral("dayResults"), monthResults(habit, logs, today));
    row.insert(QStringLiteral("monthLabel"),
               qs(texts.lookup("habits.monthLabel", {{"count", kept}})));
    row.insert(QStringLiteral("daysKeptText"),
               kept > 0 ? qs(texts.lookup("habits.daysKept", {{"count", kept}})) : QString());
}

} // namespace

QStringList habitCardFields() {
    // Today's fields come first because each row starts out as a habitTodayRow.
    return habitTodayFields() +
           QStringList{QStringLiteral("paused"),      QStringLiteral("sentence"),
                       QStringLiteral("tinyLine"),    QStringLiteral("timingLine"),
                       QStringLiteral("editName"),    QStringLiteral("nudge"),
                       QStringLiteral("nudgeText"),   QStringLiteral("nudgePose"),
                       QStringLiteral("daysInMonth"), QStringLiteral("dayOfMonth"),
                       QStringLiteral("dayResults"),  QStringLiteral("monthLabel"),
                       QStringLiteral("daysKeptText")};
}

QVariantMap habitCardRow(const Habit& habit, const std::vector<HabitLog>& logs,
                         const std::string& today, const TextCatalogue& texts) {
    QVariantMap row = habitTodayRow(habit, logs, today, texts);
    row.insert(QStringLiteral("paused"), !habit.active);
    row.insert(QStringLiteral("sentence"), qs(habitSentence(habit, texts)));
    // Without a tiny version the line stays empty, rather than showing the text around a blank.
    row.insert(QStringLiteral("tinyLine"),
               habit.tinyVersion.empty()
                   ? QString()
                   : qs(texts.lookup("habits.tiny", {{"tiny", habit.tinyVersion}})));
    row.insert(QStringLiteral("timingLine"), qs(timingLine(habit, texts)));
    row.insert(QStringLiteral("editName"), qs(texts.lookup("common.edit") + ": " + habit.name));
    addNudge(row, habit, logs, today, texts);
    addDots(row, habit, logs, today, texts);
    return row;
}

std::vector<QVariantMap> habitCardRows(const std::vector<Habit>& habits,
                                       const std::vector<HabitLog>& logs, const std::string& today,
                                       const TextCatalogue& texts) {
    std::vector<QVariantMap> rows;
    // Two passes over the same list group the habits without sorting, which keeps the order inside
    // each group: paused A, active B, active C comes out as B, C, A.
    for (const bool active : {true, false}) {
        for (const Habit& habit : habits) {
            if (habit.active == active && !habit.deletedAt)
                rows.push_back(habitCardRow(habit, logs, today, texts));
        }
    }
    return rows;
}

} // namespace gw
