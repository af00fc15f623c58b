#include "storage/blocks_repository.h"

#include "core/timer_json.h"
#include "storage/record_rows.h"

namespace gw {

namespace {

// Pairs the field names of a patch with the table's columns for update(). The timer is not among
// them; setTimer writes it.
const ColumnMap blockColumns{
    {"kind", "kind"},
    {"projectId", "project_id"},
    {"habitId", "habit_id"},
    {"taskId", "task_id"},
    {"label", "label"},
    {"anchored", "anchored"},
    {"plannedStart", "planned_start"},
    {"plannedMinutes", "planned_minutes"},
    {"sortOrder", "sort_order"},
    {"actualStart", "actual_start"},
    {"actualEnd", "actual_end"},
    {"actualMinutes", "actual_minutes"},
    {"status", "status"},
};

// "?, ?, ?" for n values: built from the count alone, never from the values.
std::string placeholders(std::size_t n) {
    // Zero gives an empty string; listByPlans returns before that can happen.
    std::string list;
    for (std::size_t i = 0; i < n; ++i) {
        list += i == 0 ? "?" : ", ?";
    }
    return list;
}

} // namespace

std::vector<Block> BlocksRepository::listByPlan(const std::string& planId) const {
    // planned_start settles the order between blocks that share a sort_order.
    return mapRows(ctx_.db->select("SELECT * FROM blocks WHERE day_plan_id = ? AND deleted_at IS "
                                   "NULL ORDER BY sort_order, planned_start",
                                   {planId}),
                   blockFromRow);
}

std::vector<Block> BlocksRepository::listByPlans(const std::vector<std::string>& planIds) const {
    if (planIds.empty()) {
        return {};
    }
    // One bound value for each placeholder, since Database::prepare throws when the counts differ.
    const DbValues values(planIds.begin(), planIds.end());
    return mapRows(ctx_.db->select("SELECT * FROM blocks WHERE day_plan_id IN (" +
                                       placeholders(planIds.size()) +
                                       ") AND deleted_at IS NULL ORDER BY sort_order",
                                   values),
                   blockFromRow);
}

std::optional<Block> BlocksRepository::get(const std::string& id) const {
    // There is no deleted_at filter here, so a soft-deleted block is still found by its id.
    return firstRecord(ctx_.db->select("SELECT * FROM blocks WHERE id = ?", {id}), blockFromRow);
}

void BlocksRepository::insertMany(const std::vector<Block>& blocks) const {
    ctx_.db->transaction([&] {
        for (const auto& b : blocks) {
            // The values must follow the column order. deleted_at and timer are written as NULL in
            // the SQL itself, so 19 columns take 17 bound values.
            ctx_.db->execute(
                "INSERT INTO blocks (id, created_at, updated_at, deleted_at, day_plan_id, kind, "
                "project_id, habit_id, task_id, label, anchored, planned_start, planned_minutes, "
                "sort_order, actual_start, actual_end, actual_minutes, status, timer) "
                "VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)",
                {b.id, b.createdAt, b.updatedAt, b.dayPlanId, b.kind, orNull(b.projectId),
                 orNull(b.habitId), orNull(b.taskId), b.label, std::int64_t{b.anchored ? 1 : 0},
                 b.plannedStart, b.plannedMinutes, b.sortOrder, orNull(b.actualStart),
                 orNull(b.actualEnd), orNull(b.actualMinutes), b.status});
        }
    });
}

void BlocksRepository::update(const std::string& id, const Patch& patch) const {
    updateColumns(ctx_, "blocks", id, patch, blockColumns);
}

void BlocksRepository::remove(const std::string& id) const {
    softDelete(ctx_, "blocks", id);
}

void BlocksRepository::removePending(const std::string& planId) const {
    // Read once so that deleted_at and updated_at carry the same instant.
    const auto now = ctx_.now();
    ctx_.db->execute("UPDATE blocks SET deleted_at = ?, updated_at = ? WHERE day_plan_id = ? AND "
                     "status = 'planned' AND deleted_at IS NULL",
                     {now, now, planId});
}

std::optional<TimerState> BlocksRepository::getTimer(const std::string& id) const {
    const auto rows = ctx_.db->select("SELECT timer FROM blocks WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    // A cleared timer is stored as NULL, which is not a string in the variant, so get_if gives a
    // null pointer.
    const auto* text = std::get_if<std::string>(&rows.front().at("timer"));
    if (text == nullptr) {
        return std::nullopt;
    }
    return timerFromJsonText(*text).timer;
}

void BlocksRepository::setTimer(const std::string& id,
                                const std::optional<TimerState>& timer) const {
    // An empty optional becomes SQL NULL, which clears the stored timer.
    const DbValue text = timer ? DbValue{timerToJsonText(*timer)} : DbValue{nullptr};
    ctx_.db->execute("UPDATE blocks SET timer = ?, updated_at = ? WHERE id = ?",
                     {text, ctx_.now(), id});
}

std::optional<Block> BlocksRepository::findActive() const {
    return firstRecord(ctx_.db->select("SELECT * FROM blocks WHERE status = 'active' AND "
                                       "deleted_at IS NULL ORDER BY actual_start DESC, created_at "
                                       "DESC, id LIMIT 1"),
                       blockFromRow);
}

std::vector<Block> BlocksRepository::listActive() const {
    return mapRows(ctx_.db->select("SELECT * FROM blocks WHERE status = 'active' AND deleted_at "
                                   "IS NULL ORDER BY actual_start DESC, created_at DESC, id"),
                   blockFromRow);
}

} // namespace gw
