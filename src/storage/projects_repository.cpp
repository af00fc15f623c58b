/*
 * Stores projects as rows of one table and hands them back as records. Reads run a SELECT and pass
 * its rows through `projectFromRow`; changes to an existing row go through the shared helpers
 * `updateColumns` and `softDelete`, which also stamp `updated_at`. Archiving is just a change of
 * `status`, separate from deletion, which sets `deleted_at` and hides the row from `list`. The
 * methods keep no state besides the context, so each call sees what the database holds at that
 * time.
 */
#include "storage/projects_repository.h"

#include "storage/column_reading.h"
#include "storage/record_rows.h"

namespace gw {

namespace {

// Decides which fields a patch may write: `updateColumns` skips a field that is not listed here,
// so a patch cannot change `id`, `createdAt` or `deletedAt`.
const ColumnMap projectColumns{
    {"name", "name"},
    {"colour", "colour"},
    {"icon", "icon"},
    {"nextStep", "next_step"},
    {"status", "status"},
    {"rotationWeight", "rotation_weight"},
    {"sortOrder", "sort_order"},
};

} // namespace

std::vector<Project> ProjectsRepository::list(bool includeArchived) const {
    // Equal `sort_order` values fall back to creation time, which keeps the order steady.
    const auto rows = ctx_.db->select(
        includeArchived ? "SELECT * FROM projects WHERE deleted_at IS NULL "
                          "ORDER BY sort_order, created_at"
                        : "SELECT * FROM projects WHERE deleted_at IS NULL AND status = 'active' "
                          "ORDER BY sort_order, created_at");
    return mapRows(rows, projectFromRow);
}

std::optional<Project> ProjectsRepository::get(const std::string& id) const {
    return firstRecord(ctx_.db->select("SELECT * FROM projects WHERE id = ?", {id}),
                       projectFromRow);
}

Project ProjectsRepository::create(const NewProject& input) const {
    auto p = freshRecord<Project>(ctx_);
    p.name = input.name;
    p.colour = input.colour;
    p.icon = input.icon;
    p.nextStep = input.nextStep;
    p.status = "active";
    p.rotationWeight = input.rotationWeight;
    // Deleted and archived rows count too: with a largest value of 4 the new project gets 5, and
    // in an empty table -1 + 1 gives 0.
    p.sortOrder =
        nextSortOrder(ctx_, "SELECT COALESCE(MAX(sort_order), -1) + 1 AS n FROM projects");
    // `deleted_at` is a literal NULL, so ten values fill eleven columns, and they must stay in
    // column order.
    ctx_.db->execute("INSERT INTO projects (id, created_at, updated_at, deleted_at, name, colour, "
                     "icon, next_step, status, rotation_weight, sort_order) "
                     "VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?)",
                     {p.id, p.createdAt, p.updatedAt, p.name, p.colour, p.icon, p.nextStep,
                      p.status, p.rotationWeight, p.sortOrder});
    return p;
}

void ProjectsRepository::update(const std::string& id, const Patch& patch) const {
    updateColumns(ctx_, "projects", id, patch, projectColumns);
}

void ProjectsRepository::archive(const std::string& id) const {
    update(id, {{"status", "archived"}});
}

void ProjectsRepository::unarchive(const std::string& id) const {
    update(id, {{"status", "active"}});
}

void ProjectsRepository::remove(const std::string& id) const {
    softDelete(ctx_, "projects", id);
}

std::map<std::string, std::string> ProjectsRepository::lastWorked() const {
    const auto rows =
        ctx_.db->select("SELECT b.project_id AS project_id, MAX(d.date) AS last "
                        "FROM blocks b JOIN day_plans d ON d.id = b.day_plan_id "
                        "WHERE b.kind = 'work' AND b.status IN ('done','skipped','active') "
                        "AND b.project_id IS NOT NULL AND b.deleted_at IS NULL "
                        "GROUP BY b.project_id");
    std::map<std::string, std::string> last;
    for (const auto& row : rows) {
        last.emplace(readText(row.at("project_id")), readText(row.at("last")));
    }
    return last;
}

} // namespace gw
