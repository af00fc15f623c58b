#include "ui/tasks/task_actions.h"

#include "app/app_store.h"

namespace gw {
namespace {

// An empty text means no due date and becomes an absent value, not an empty string.
std::optional<std::string> dateOrNone(const QString& date) {
    return date.isEmpty() ? std::nullopt : std::optional(date.toStdString());
}

} // namespace

bool TaskActions::create(const QString& title, const QString& urgency, const QString& size,
                         const QString& dueDate) {
    if (title.trimmed().isEmpty())
        return false;
    NewTask task;
    task.title = title.toStdString();
    task.urgency = urgency.toStdString();
    task.size = size.toStdString();
    task.dueDate = dateOrNone(dueDate);
    return attempt("createTask", [&](AppStore& store) { store.createTask(task); });
}

void TaskActions::setDone(const QString& id, bool done) {
    request("setTaskDone",
            [id = id.toStdString(), done](AppStore& store) { store.setTaskDone(id, done); });
}

void TaskActions::setUrgency(const QString& id, const QString& urgency) {
    TaskChanges changes;
    changes.urgency = urgency.toStdString();
    request("updateTask",
            [id = id.toStdString(), changes](AppStore& store) { store.updateTask(id, changes); });
}

bool TaskActions::save(const QString& id, const QString& title, const QString& size,
                       const QString& dueDate) {
    // Trimmed once for both the check and the store: a title of spaces is refused, and " Call " is
    // passed on as "Call".
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return false;
    TaskChanges changes;
    changes.title = trimmed.toStdString();
    changes.size = size.toStdString();
    changes.dueDate = dateOrNone(dueDate);
    return attempt("updateTask",
                   [&](AppStore& store) { store.updateTask(id.toStdString(), changes); });
}

void TaskActions::move(const QString& id, const QString& otherId) {
    request("moveTask", [id = id.toStdString(), otherId = otherId.toStdString()](AppStore& store) {
        store.moveTask(id, otherId);
    });
}

void TaskActions::doNext(const QString& id) {
    request("doTaskNext", [id = id.toStdString()](AppStore& store) { store.doTaskNext(id); });
}

void TaskActions::letGo(const QString& id) {
    request("letGoTask", [id = id.toStdString()](AppStore& store) { store.letGoTask(id); });
}

} // namespace gw
