/*
 * Passes logging and clearing to the store through attempt, each under its own action name,
 * converting the ids inside the call.
 */
#include "ui/habits/habit_actions.h"

#include "app/app_store.h"

namespace gw {

void HabitActions::log(const QString& habitId, const QString& result) {
    attempt("logHabit",
            [&](AppStore& store) { store.logHabit(habitId.toStdString(), result.toStdString()); });
}

void HabitActions::clear(const QString& habitId) {
    attempt("clearHabit", [&](AppStore& store) { store.clearHabit(habitId.toStdString()); });
}

} // namespace gw
