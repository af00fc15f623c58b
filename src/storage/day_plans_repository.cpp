/*
 * Reads and writes the day_plans table, turning rows into DayPlan records. Upsert looks for the
 * date's live plan through getByDate, then updates it or inserts a new one; the two setters go
 * through updateColumns with the column map below. Reading by date and listing skip rows whose
 * deleted_at is set, but reading by id returns them too.
 */
#include "storage/day_plans_repository.h"

#include <nlohmann/json.hpp>

#include "storage/record_rows.h"

namespace gw {

namespace {

// Patch keys of the two setters and their columns. Energy and focus have no entry, since upsert
// writes them with its own SQL.
const ColumnMap dayPlanColumns{
    {"reflection", "reflection"},
    {"sessionStartedAt", "session_started_at"},
    {"sessionMinutes", "session_minutes"},
};

} // namespace

std::optional<DayPlan> DayPlansRepository::getByDate(const std::string& date) const {
    return firstRecord(
        ctx_.db->select("SELECT * FROM day_plans WHERE date = ? AND deleted_at IS NULL", {date}),
        dayPlanFromRow);
}

std::optional<DayPlan> DayPlansRepository::get(const std::string& id) const {
    return firstRecord(ctx_.db->select("SELECT * FROM day_plans WHERE id = ?", {id}),
                       dayPlanFromRow);
}

DayPlan DayPlansRepository::upsert(const std::string& date, const std::string& energyLevel,
                                   const std::vector<std::string>& focusProjectIds) const {
    const auto now = ctx_.now();
    // Stored as JSON array text: ids a and b become ["a","b"], and no ids become []. Ids with
    // invalid UTF-8 make dump throw here, before the transaction opens.
    const std::string focusText = nlohmann::json(focusProjectIds).dump();
    // Lookup and write share one transaction, so the choice between update and insert still holds
    // when the row is written.
    return ctx_.db->transaction([&] {
        if (auto existing = getByDate(date)) {
            ctx_.db->execute("UPDATE day_plans SET energy_level = ?, focus_project_ids = ?, "
                             "updated_at = ? WHERE id = ?",
                             {energyLevel, focusText, now, existing->id});
            // The row is not read again: the record from the lookup takes the values just written
            // and keeps its reflection and session.
            existing->energyLevel = energyLevel;
            existing->focusProjectIds = focusProjectIds;
            existing->updatedAt = now;
            return *existing;
        }
        auto plan = freshRecord<DayPlan>(ctx_, now);
        plan.date = date;
        plan.energyLevel = energyLevel;
        plan.focusProjectIds = focusProjectIds;
        ctx_.db->execute("INSERT INTO day_plans (id, created_at, updated_at, deleted_at, date, "
                         "energy_level, focus_project_ids, reflection, session_started_at, "
                         "session_minutes) VALUES (?, ?, ?, NULL, ?, ?, ?, '', NULL, NULL)",
                         {plan.id, now, now, date, energyLevel, focusText});
        return plan;
    });
}

void DayPlansRepository::setReflection(const std::string& id, const std::string& text) const {
    updateColumns(ctx_, "day_plans", id, {{"reflection", text}}, dayPlanColumns);
}

void DayPlansRepository::setSession(const std::string& id, std::int64_t startedAt,
                                    std::int64_t minutes) const {
    updateColumns(ctx_, "day_plans", id,
                  {{"sessionStartedAt", startedAt}, {"sessionMinutes", minutes}}, dayPlanColumns);
}

// Dates sort as text, which gives calendar order for zero-padded year-month-day keys.
std::vector<DayPlan> DayPlansRepository::list(std::int64_t limit) const {
    return mapRows(ctx_.db->select("SELECT * FROM day_plans WHERE deleted_at IS NULL "
                                   "ORDER BY date DESC LIMIT ?",
                                   {limit}),
                   dayPlanFromRow);
}

} // namespace gw
