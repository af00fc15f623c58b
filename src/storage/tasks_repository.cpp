/*
 * Stores tasks, which belong either to a project or to the one-off list, marked by a NULL
 * `project_id`. That split runs through the code: each scope has its own listing, its own
 * numbering of `sort_order` and its own condition when reordering. Updates go through the shared
 * patch helper, after `done` and `doneAt` have been brought into line. The reads here leave out
 * soft-deleted rows.
 */
#include "storage/tasks_repository.h"

#include "storage/record_rows.h"

namespace gw {

namespace {

// `projectId` is left out on purpose of the rules above: a patch that carries it has that field
// ignored. `doneAt` must be listed because `update` adds it itself.
const ColumnMap taskColumns{
    {"title", "title"},      {"done", "done"}, {"doneAt", "done_at"},       {"urgency", "urgency"},
    {"dueDate", "due_date"}, {"size", "size"}, {"sortOrder", "sort_order"},
};

// Null is false, a number is true unless it is 0, and a string is true unless it is empty, so the
// text "0" counts as true.
bool isTruthy(const PatchValue& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return false;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return !v.empty();
            } else {
                return v != 0;
            }
        },
        value);
}

} // namespace

std::vector<Task> TasksRepository::listByProject(const std::string& projectId) const {
    return mapRows(ctx_.db->select("SELECT * FROM tasks WHERE project_id = ? AND deleted_at IS "
                                   "NULL ORDER BY sort_order, created_at",
                                   {projectId}),
                   taskFromRow);
}

std::vector<Task> TasksRepository::listOneOff(std::int64_t doneSince) const {
    // A ticked task with a NULL `done_at` is left out, because comparing NULL in SQL does not give
    // true.
    return mapRows(ctx_.db->select("SELECT * FROM tasks WHERE project_id IS NULL AND deleted_at "
                                   "IS NULL AND (done = 0 OR done_at >= ?) "
                                   "ORDER BY sort_order, created_at",
                                   {doneSince}),
                   taskFromRow);
}

std::vector<Task> TasksRepository::listAll() const {
    // Sorted by creation time alone, since `sort_order` starts from 0 in each scope and would mix
    // the tasks of different projects.
    return mapRows(
        ctx_.db->select("SELECT * FROM tasks WHERE deleted_at IS NULL ORDER BY created_at"),
        taskFromRow);
}

std::optional<Task> TasksRepository::find(const std::string& id) const {
    const auto rows =
        ctx_.db->select("SELECT * FROM tasks WHERE id = ? AND deleted_at IS NULL", {id});
    return rows.empty() ? std::nullopt : std::optional<Task>(taskFromRow(rows.front()));
}

Task TasksRepository::create(const NewTask& input) const {
    auto t = freshRecord<Task>(ctx_);
    t.projectId = input.projectId;
    t.title = input.title;
    t.urgency = input.urgency;
    t.dueDate = input.dueDate;
    t.size = input.size;
    // Numbers the task within its scope: a project whose largest value is 2 gives 3, and a scope
    // without tasks gives 0. The one-off case needs its own query because `project_id = NULL`
    // matches no row in SQL.
    t.sortOrder = t.projectId
                      ? nextSortOrder(ctx_,
                                      "SELECT COALESCE(MAX(sort_order), -1) + 1 AS n FROM tasks "
                                      "WHERE project_id = ?",
                                      {*t.projectId})
                      : nextSortOrder(ctx_, "SELECT COALESCE(MAX(sort_order), -1) + 1 AS n FROM "
                                            "tasks WHERE project_id IS NULL");
    // A new task is always inserted as open, with `done` 0 and no `done_at`; `NewTask` has no
    // field to say otherwise.
    ctx_.db->execute("INSERT INTO tasks (id, created_at, updated_at, deleted_at, project_id, "
                     "title, done, done_at, urgency, due_date, size, sort_order) "
                     "VALUES (?, ?, ?, NULL, ?, ?, 0, NULL, ?, ?, ?, ?)",
                     {t.id, t.createdAt, t.updatedAt, orNull(t.projectId), t.title, t.urgency,
                      orNull(t.dueDate), t.size, t.sortOrder});
    return t;
}

void TasksRepository::update(const std::string& id, const Patch& patch) const {
    // Read once, so that `done_at` and `updated_at` get the same time when a task is ticked.
    const auto now = ctx_.now();
    const PatchValue* done = findField(patch, "done");
    // Without `done` the patch goes through as it is, including a `doneAt` the caller put in.
    if (done == nullptr) {
        updateColumns(ctx_, "tasks", id, patch, taskColumns, now);
        return;
    }
    Patch withDoneAt;
    for (const auto& entry : patch) {
        // The caller's own `doneAt` is dropped, otherwise the statement would assign the column
        // twice.
        if (entry.first != "doneAt") {
            withDoneAt.push_back(entry);
        }
    }
    // With the clock at 500, a patch of `done` true and `doneAt` 7 writes 1 and 500. Sending
    // `done` true again for a ticked task moves its time forward to the new now.
    withDoneAt.emplace_back("doneAt", isTruthy(*done) ? PatchValue{now} : PatchValue{nullptr});
    updateColumns(ctx_, "tasks", id, withDoneAt, taskColumns, now);
}

void TasksRepository::reorder(const std::optional<std::string>& projectId,
                              const std::vector<std::string>& orderedIds) const {
    const auto now = ctx_.now();
    ctx_.db->transaction([&] {
        // The index becomes the sort order, so c, a, b get 0, 1, 2. An id outside the scope still
        // uses up its number and leaves a gap, and an id given twice ends at its last place. Tasks
        // not in the list keep their old number, so ties are possible and the listings settle them
        // by creation time.
        for (std::size_t i = 0; i < orderedIds.size(); ++i) {
            const auto position = static_cast<std::int64_t>(i);
            if (projectId) {
                ctx_.db->execute("UPDATE tasks SET sort_order = ?, updated_at = ? WHERE id = ? AND "
                                 "project_id = ?",
                                 {position, now, orderedIds[i], *projectId});
            } else {
                ctx_.db->execute("UPDATE tasks SET sort_order = ?, updated_at = ? WHERE id = ? AND "
                                 "project_id IS NULL",
                                 {position, now, orderedIds[i]});
            }
        }
    });
}

void TasksRepository::remove(const std::string& id) const {
    softDelete(ctx_, "tasks", id);
}

} // namespace gw
