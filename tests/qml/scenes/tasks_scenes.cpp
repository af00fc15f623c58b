#include "scene.h"
#include "scene_store.h"
#include "typed_text.h"

namespace gw {
namespace {

void addTask(AppStore& store, const char* title, const char* urgency,
             std::optional<std::string> due = std::nullopt, const char* size = "quick") {
    store.createTask({title, std::nullopt, urgency, std::move(due), size});
}

// Every group filled, due texts of each kind, a block-sized task, a task left waiting for nine
// days (nudged), one ticked today, and a live session so rows offer "Do it next".
void busyWeek(SceneStore& scene) {
    AppStore& store = scene.store();
    scene.advanceMinutes(-9 * 24 * 60);
    addTask(store, "Call the landlord about the heating", "soon");
    scene.advanceMinutes(9 * 24 * 60);
    addTask(store, "Renew passport", "today", "2026-12-15");
    addTask(store, "Reply to Sam", "today");
    addTask(store, "Pay the electricity bill", "later", "2026-12-16");
    addTask(store, "Book the dentist", "soon", "2026-12-22", "block");
    addTask(store, "Sort the holiday photos", "later", std::nullopt, "block");
    addTask(store, "Return the library books", "later", "2026-12-19");
    Task done = store.createTask({"Buy stamps", std::nullopt, "today", std::nullopt, "quick"});
    store.setTaskDone(done.id, true);
    store.startSession(90, false);
    store.dismissMoment();
}

void dueUnclear(QQuickWindow& window) {
    typeAndLeave(window, "taskDue", "1815");
}

} // namespace

std::vector<Scene> tasksScenes() {
    return {
        {"tasks-empty", "/tasks", kWideScene, {}, {}},
        {"tasks-empty-narrow", "/tasks", kNarrowScene, {}, {}},
        {"tasks-full", "/tasks", kWideScene, busyWeek, {}},
        {"tasks-full-narrow", "/tasks", kNarrowScene, busyWeek, {}},
        {"tasks-due-unclear", "/tasks", kWideScene, {}, dueUnclear},
        {"tasks-due-unclear-narrow", "/tasks", kNarrowScene, {}, dueUnclear},
    };
}

} // namespace gw
