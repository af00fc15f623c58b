#include "find_item.h"
#include "scene.h"
#include "scene_store.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace gw {
namespace {

using test::findItem;

// The scene's clock is turned back to 08:00 on the given day while the habit is created, then
// restored, so later steps run at the scene's own time.
Habit addHabit(SceneStore& scene, const char* createdOn, HabitFields fields) {
    const std::int64_t now = scene.clock;
    scene.clock = atClockTime(createdOn, "08:00");
    const Habit habit = scene.store().createHabit(fields);
    scene.clock = now;
    return habit;
}

// Every habit starts out anchored to a work block. Fields not set here keep their defaults until
// the caller changes them, as is done for the water habit's type and time.
HabitFields habit(const char* name, const char* icon, const char* full, const char* tiny) {
    HabitFields fields;
    fields.name = name;
    fields.icon = icon;
    fields.anchor = "a work block";
    fields.fullVersion = full;
    fields.tinyVersion = tiny;
    return fields;
}

// Two weeks in: a walk kept most days (tiny today), water missed yesterday, reading missed for
// days, and a paused stretch.
void habitsInUse(SceneStore& scene) {
    AppStore& store = scene.store();
    const Habit walk =
        addHabit(scene, "2026-12-01",
                 habit("Walk", "🚶", "go for a 10-minute walk", "step outside for two minutes"));
    HabitFields waterFields = habit("Water", "💧", "drink a full glass of water", "");
    waterFields.type = "fixed";
    waterFields.fixedTime = "15:00";
    waterFields.defaultMinutes = 2;
    const Habit water = addHabit(scene, "2026-12-01", waterFields);
    addHabit(scene, "2026-12-01", habit("Read", "📖", "read for 15 minutes", "read one page"));
    const Habit stretch =
        addHabit(scene, "2026-12-01", habit("Stretch", "🧘", "stretch for 5 minutes", ""));
    HabitChanges pause;
    pause.active = false;
    store.updateHabit(stretch.id, pause);

    // 3, 5, 6, 9, 12 and 13 December have no entry at all, which is different from the 8th, where
    // a skip is recorded.
    const char* walkDays[][2] = {{"2026-12-01", "full"},    {"2026-12-02", "tiny"},
                                 {"2026-12-04", "full"},    {"2026-12-07", "full"},
                                 {"2026-12-08", "skipped"}, {"2026-12-10", "tiny"},
                                 {"2026-12-11", "full"},    {"2026-12-14", "full"}};
    // Past days are written to the repository because `logHabit` is given no date.
    for (const auto& [date, result] : walkDays)
        scene.repos().habitLogs.set(walk.id, date, result);
    scene.repos().habitLogs.set(water.id, "2026-12-13", "full");
    // The logs above went around the store, so it has to load the day again before today's walk is
    // logged through it.
    store.loadDay();
    store.logHabit(walk.id, "tiny");
    store.dismissMoment();
}

// Presses the named button as a click would.
std::function<void(QQuickWindow&)> press(const char* name) {
    // Only the pointer to the name is captured, so the text must outlive the scene; the callers
    // pass string literals. If no item has the name, nothing is pressed.
    return [name](QQuickWindow& window) {
        if (QQuickItem* button = findItem(window.contentItem(), QString::fromLatin1(name)))
            QMetaObject::invokeMethod(button, "clicked");
    };
}

} // namespace

std::vector<Scene> habitsScenes() {
    return {
        {"habits-empty", "/habits", kWideScene, {}, {}},
        {"habits-full", "/habits", kWideScene, habitsInUse, {}},
        {"habits-full-narrow", "/habits", kNarrowScene, habitsInUse, {}},
        {"habit-new", "/habits/new", kWideScene, {}, {}},
        {"habit-new-walk", "/habits/new", kWideScene, {}, press("library-walk")},
        {"habit-new-walk-narrow", "/habits/new", kNarrowScene, {}, press("library-walk")},
        {"habit-edit", "/habits", kWideScene, habitsInUse, press("editHabit")},
        {"habit-edit-narrow", "/habits", kNarrowScene, habitsInUse, press("editHabit")},
    };
}

} // namespace gw
