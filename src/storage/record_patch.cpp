#include "storage/record_patch.h"

#include <algorithm>

#include "storage/column_reading.h"

namespace gw {

namespace {

// A flag is stored as the integer 1 or 0. What matches none of the four tests is the `nullptr`
// alternative, which becomes NULL.
DbValue toDbValue(const PatchValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        return std::int64_t{*flag ? 1 : 0};
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return *n;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return nullptr;
}

} // namespace

// Returns the first match. A null pointer means the field is absent, while a field set to NULL
// gives a pointer to a `nullptr` value. The pointer is good only as long as the patch is neither
// changed nor destroyed.
const PatchValue* findField(const Patch& patch, std::string_view field) {
    const auto found = std::find_if(patch.begin(), patch.end(),
                                    [&](const auto& entry) { return entry.first == field; });
    return found == patch.end() ? nullptr : &found->second;
}

void updateColumns(const RepoContext& ctx, std::string_view table, const std::string& id,
                   const Patch& patch, const ColumnMap& columns, std::int64_t now) {
    std::string assignments;
    DbValues values;
    for (const auto& [field, value] : patch) {
        const auto column =
            std::find_if(columns.begin(), columns.end(),
                         [&name = field](const auto& entry) { return entry.first == name; });
        if (column == columns.end()) {
            continue;
        }
        // Column names come from the repository's fixed map, never from the caller's patch.
        assignments.append(column->second).append(" = ?, ");
        values.push_back(toDbValue(value));
    }
    if (values.empty()) {
        return;
    }
    assignments.append("updated_at = ?");
    values.emplace_back(now);
    values.emplace_back(id);
    ctx.db->execute("UPDATE " + std::string(table) + " SET " + assignments + " WHERE id = ?",
                    values);
}

void updateColumns(const RepoContext& ctx, std::string_view table, const std::string& id,
                   const Patch& patch, const ColumnMap& columns) {
    updateColumns(ctx, table, id, patch, columns, ctx.now());
}

void softDelete(const RepoContext& ctx, std::string_view table, const std::string& id) {
    const auto now = ctx.now();
    ctx.db->execute("UPDATE " + std::string(table) +
                        " SET deleted_at = ?, updated_at = ? WHERE id = ?",
                    {now, now, id});
}

std::int64_t nextSortOrder(const RepoContext& ctx, std::string_view sql, const DbValues& values) {
    const auto rows = ctx.db->select(sql, values);
    // The query must name its result column `n`.
    return rows.empty() ? 0 : readInteger(rows.front().at("n"));
}

} // namespace gw
