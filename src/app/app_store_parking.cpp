/*
 * Takes in stray thoughts and settles them later as a task, a project task or a dismissal. The
 * three settling methods share one shape: check that the item is still open, write the outcome,
 * log it, then recount the open items through refreshParking, all inside one write act.
 */
#include "app/app_store.h"

#include "core/plain_text.h"

namespace gw {

namespace {

// Only a thought still waiting can be moved or let go; a second press on the same thought
// (a double click, a stale list) must not create a second task.
bool isOpen(const Repositories& repos, const std::string& itemId) {
    const auto item = repos.parking.find(itemId);
    return item && item->status == "open";
}

} // namespace

void AppStore::capture(const std::string& text, const std::optional<std::string>& projectId) {
    // Text that is only whitespace ends below, before an act begins, so it leaves no item, event
    // or sound.
    const std::string cleaned(trimmed(text));
    if (cleaned.empty()) {
        return;
    }
    act(Access::Write, [&] {
        const auto item = repos().parking.create(cleaned, projectId);
        log().parkingCaptured(item.id, projectId.has_value());
        // Raised in place here, while the settling methods recount from the repository.
        work().parkingOpen += 1;
        sound("pop");
    });
}

void AppStore::refreshParking() {
    act(Access::Read, [&] { work().parkingOpen = repos().parking.countOpen(); });
}

void AppStore::moveParkingToTasks(const std::string& itemId, const std::string& text) {
    act(Access::Write, [&] {
        if (!isOpen(repos(), itemId)) {
            return;
        }
        NewTask task;
        task.title = text;
        task.urgency = "soon";
        // createTask trims the title, logs task_created and reloads the task list; its own act
        // nests in this one.
        createTask(task);
        repos().parking.update(itemId, {{"status", std::string("moved")}});
        log().parkingMovedToTasks(itemId);
        refreshParking();
    });
}

void AppStore::moveParkingToProject(const std::string& itemId, const std::string& projectId,
                                    const std::string& text) {
    act(Access::Write, [&] {
        if (!isOpen(repos(), itemId)) {
            return;
        }
        NewTask task;
        task.title = text;
        task.projectId = projectId;
        // Written directly rather than through createTask, so the log gets one parking_moved and
        // no task_created.
        repos().tasks.create(task);
        repos().parking.update(itemId,
                               {{"status", std::string("moved")}, {"projectId", projectId}});
        log().parkingMovedToProject(itemId, projectId);
        refreshParking();
    });
}

void AppStore::dismissParking(const std::string& itemId) {
    act(Access::Write, [&] {
        if (!isOpen(repos(), itemId)) {
            return;
        }
        repos().parking.update(itemId, {{"status", std::string("dismissed")}});
        log().parkingDismissed(itemId);
        refreshParking();
    });
}

} // namespace gw
