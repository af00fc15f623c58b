#include "ui/habits/habit_actions.h"

#include "app/app_store.h"

namespace gw {

void HabitActions::log(const QString& habitId, const QString& result) {
    request("logHabit", [id = habitId.toStdString(), result = result.toStdString()](
                            AppStore& store) { store.logHabit(id, result); });
}

void HabitActions::clear(const QString& habitId) {
    request("clearHabit", [id = habitId.toStdString()](AppStore& store) { store.clearHabit(id); });
}

} // namespace gw
