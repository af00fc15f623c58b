#include "app/app_store.h"

#include <algorithm>

namespace gw {

Habit AppStore::createHabit(const HabitFields& fields) {
    Habit created;
    act(Access::Write, [&] {
        created = repos().habits.create(NewHabit{
            fields.name, fields.anchor, fields.fullVersion, fields.tinyVersion, fields.type,
            fields.fixedTime, fields.defaultMinutes, fields.category, fields.icon});
        work().habits.push_back(created);
    });
    return created;
}

void AppStore::updateHabit(const std::string& id, const HabitChanges& changes) {
    act(Access::Write, [&] {
        repos().habits.update(id, toPatch(changes));
        for (auto& habit : work().habits) {
            if (habit.id == id) {
                applyChanges(habit, changes);
            }
        }
    });
}

void AppStore::removeHabit(const std::string& id) {
    act(Access::Write, [&] {
        repos().habits.remove(id);
        std::erase_if(work().habits, [&](const Habit& habit) { return habit.id == id; });
    });
}

void AppStore::logHabit(const std::string& habitId, const std::string& result) {
    act(Access::Write, [&] {
        const std::string date = work().today;
        repos().habitLogs.set(habitId, date, result);
        log().habitLogged(result, habitId, date);
        reloadHabitLogs();
        if (result == "tiny") {
            celebrate("nod", "tiny");
            sound("success");
        } else if (result == "full") {
            celebrate("celebrate", "habitDone");
            sound("success");
        }
    });
}

void AppStore::clearHabit(const std::string& habitId) {
    act(Access::Write, [&] {
        repos().habitLogs.clear(habitId, work().today);
        reloadHabitLogs();
    });
}

} // namespace gw
