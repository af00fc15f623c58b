/*
 * Turns a project's tasks into list rows, working out the names of each row's controls from the
 * text catalogue.
 */
#include "ui/projects/project_task_rows.h"

#include "ui/lists/row_values.h"

namespace gw {

// These names match the keys projectTaskRows fills in; change both together.
QStringList projectTaskRowFields() {
    return {QStringLiteral("id"),         QStringLiteral("title"),
            QStringLiteral("done"),       QStringLiteral("doneName"),
            QStringLiteral("moveUpName"), QStringLiteral("moveDownName"),
            QStringLiteral("deleteName")};
}

std::vector<QVariantMap> projectTaskRows(const std::vector<Task>& tasks,
                                         const TextCatalogue& texts) {
    // Adds the task's title to the control's text, so that the move and delete buttons of
    // different rows can be told apart by name.
    const auto named = [&texts](const char* key, const std::string& title) {
        return qs(texts.lookup(key) + ": " + title);
    };
    std::vector<QVariantMap> rows;
    rows.reserve(tasks.size());
    for (const Task& task : tasks) {
        // doneName carries no title and depends on the task's state: a done task takes the text
        // under "projects.taskUndone", an open one the text under "projects.taskDone".
        rows.push_back({
            {QStringLiteral("id"), qs(task.id)},
            {QStringLiteral("title"), qs(task.title)},
            {QStringLiteral("done"), task.done},
            {QStringLiteral("doneName"),
             qs(texts.lookup(task.done ? "projects.taskUndone" : "projects.taskDone"))},
            {QStringLiteral("moveUpName"), named("common.moveUp", task.title)},
            {QStringLiteral("moveDownName"), named("common.moveDown", task.title)},
            {QStringLiteral("deleteName"), named("projects.deleteTask", task.title)},
        });
    }
    return rows;
}

} // namespace gw
