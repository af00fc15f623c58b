/*
 * Creates, changes and removes habits and records their daily results. Fixed times are checked
 * before a transaction opens, so a bad one throws with nothing written. Habit edits are mirrored
 * in the working copy by hand, while results are read back from the database after each write.
 * Results apply to the store's current day.
 */
#include "app/app_store.h"

#include <algorithm>

#include "core/block_rules.h"
#include "core/dates.h"

namespace gw {

namespace {

// A fixed time that does not read would make every re-timing of the day fail.
void checkFixedTime(const std::optional<std::string>& fixedTime) {
    // An absent time passes, so a fixed habit may be created without one.
    if (fixedTime && !isClockTime(*fixedTime)) {
        throw InvalidClockTime(*fixedTime);
    }
}

} // namespace

Habit AppStore::createHabit(const HabitFields& fields) {
    // The time matters only for the fixed type; for other types it is stored unchecked.
    if (fields.type == "fixed") {
        checkFixedTime(fields.fixedTime);
    }
    Habit created;
    act(Access::Write, [&] {
        created = repos().habits.create(NewHabit{
            fields.name, fields.anchor, fields.fullVersion, fields.tinyVersion, fields.type,
            fields.fixedTime, fields.defaultMinutes, fields.category, fields.icon});
        work().habits.push_back(created);
    });
    return created;
}

// Only a time that is part of the change is checked, whatever the habit's type. The same changes
// go to the row as a patch and to the loaded habit, so both must cover the same fields.
void AppStore::updateHabit(const std::string& id, const HabitChanges& changes) {
    if (changes.fixedTime) {
        checkFixedTime(*changes.fixedTime);
    }
    act(Access::Write, [&] {
        repos().habits.update(id, toPatch(changes));
        for (auto& habit : work().habits) {
            if (habit.id == id) {
                applyChanges(habit, changes);
            }
        }
        // The tray's tooltip and the mini timer show the running block's name.
        if (work().active && blockRefersTo(work().active->block, id)) {
            requestSync();
        }
    });
}

void AppStore::removeHabit(const std::string& id) {
    act(Access::Write, [&] {
        repos().habits.remove(id);
        std::erase_if(work().habits, [&](const Habit& habit) { return habit.id == id; });
    });
}

// Joins finishActive() when a habit block ends, so the result and the block's end are committed
// together. A skipped result is stored and logged but brings no toast or sound.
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

// Takes back today's result only. The event logged with it stays, and no new one is added.
void AppStore::clearHabit(const std::string& habitId) {
    act(Access::Write, [&] {
        repos().habitLogs.clear(habitId, work().today);
        reloadHabitLogs();
    });
}

} // namespace gw
