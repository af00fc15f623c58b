/*
 * Stores habits and turns their rows into Habit records. Creation fills the whole row with its own
 * INSERT, while later changes go through the shared updateColumns and softDelete helpers. Listing
 * skips deleted habits, but reading by id does not check deleted_at, so a deleted habit's row is
 * still found that way.
 */
#include "storage/habits_repository.h"

#include "storage/record_rows.h"

namespace gw {

namespace {

// Patch keys and the columns they stand for. The id and the timestamps have no entry, so they are
// not patch fields here.
const ColumnMap habitColumns{
    {"name", "name"},
    {"anchor", "anchor"},
    {"fullVersion", "full_version"},
    {"tinyVersion", "tiny_version"},
    {"type", "type"},
    {"fixedTime", "fixed_time"},
    {"defaultMinutes", "default_minutes"},
    {"category", "category"},
    {"icon", "icon"},
    {"active", "active"},
};

} // namespace

std::vector<Habit> HabitsRepository::list(bool includeInactive) const {
    // Both queries leave out deleted rows and return the oldest habit first; the flag only decides
    // whether active = 1 is required.
    return mapRows(ctx_.db->select(includeInactive
                                       ? "SELECT * FROM habits WHERE deleted_at IS NULL "
                                         "ORDER BY created_at"
                                       : "SELECT * FROM habits WHERE deleted_at IS NULL AND "
                                         "active = 1 ORDER BY created_at"),
                   habitFromRow);
}

std::optional<Habit> HabitsRepository::get(const std::string& id) const {
    return firstRecord(ctx_.db->select("SELECT * FROM habits WHERE id = ?", {id}), habitFromRow);
}

Habit HabitsRepository::create(const NewHabit& input) const {
    // The id and both timestamps bound in the INSERT come from here; nothing below sets them.
    auto h = freshRecord<Habit>(ctx_);
    h.name = input.name;
    h.anchor = input.anchor;
    h.fullVersion = input.fullVersion;
    h.tinyVersion = input.tinyVersion;
    h.type = input.type;
    // The returned record keeps the input as given; only the stored row drops a floating
    // habit's clock time.
    h.fixedTime = input.fixedTime;
    h.defaultMinutes = input.defaultMinutes;
    h.category = input.category;
    h.icon = input.icon;
    h.active = true;
    // A floating habit created with 08:30 is returned with 08:30 but stored with NULL, so a later
    // read gives no time.
    const DbValue storedTime = h.type == "fixed" ? orNull(h.fixedTime) : DbValue{nullptr};
    // The literal 1 must agree with h.active above. The table's CHECK rejects a type other than
    // fixed or floating.
    ctx_.db->execute("INSERT INTO habits (id, created_at, updated_at, deleted_at, name, anchor, "
                     "full_version, tiny_version, type, fixed_time, default_minutes, category, "
                     "icon, active) VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                     {h.id, h.createdAt, h.updatedAt, h.name, h.anchor, h.fullVersion,
                      h.tinyVersion, h.type, storedTime, h.defaultMinutes, h.category, h.icon});
    return h;
}

void HabitsRepository::update(const std::string& id, const Patch& patch) const {
    updateColumns(ctx_, "habits", id, patch, habitColumns);
}

void HabitsRepository::remove(const std::string& id) const {
    softDelete(ctx_, "habits", id);
}

} // namespace gw
