/*
 * Stores parked thoughts in parking_items and reads them back as ParkingItem records. The reads
 * skip rows whose deleted_at is set. A new item starts as open, and the table's CHECK also allows
 * moved and dismissed; changes and deletion go through the shared updateColumns and softDelete
 * helpers.
 */
#include "storage/parking_repository.h"

#include "storage/column_reading.h"
#include "storage/record_rows.h"

namespace gw {

namespace {

// Patch keys and their columns. Status is among them, so update is the way an item stops being
// open.
const ColumnMap parkingColumns{
    {"text", "text"},
    {"projectId", "project_id"},
    {"status", "status"},
};

} // namespace

std::vector<ParkingItem> ParkingRepository::list(const std::optional<std::string>& status) const {
    // A status that no live row has gives an empty list, not an error.
    const auto rows =
        status ? ctx_.db->select("SELECT * FROM parking_items WHERE deleted_at IS NULL AND "
                                 "status = ? ORDER BY created_at DESC",
                                 {*status})
               : ctx_.db->select("SELECT * FROM parking_items WHERE deleted_at IS NULL "
                                 "ORDER BY created_at DESC");
    return mapRows(rows, parkingItemFromRow);
}

// Unlike the lookups by id for habits and day plans, this one treats a deleted row as not found.
std::optional<ParkingItem> ParkingRepository::find(const std::string& id) const {
    const auto rows =
        ctx_.db->select("SELECT * FROM parking_items WHERE id = ? AND deleted_at IS NULL", {id});
    return rows.empty() ? std::nullopt
                        : std::optional<ParkingItem>(parkingItemFromRow(rows.front()));
}

ParkingItem ParkingRepository::create(const std::string& text,
                                      const std::optional<std::string>& projectId) const {
    auto item = freshRecord<ParkingItem>(ctx_);
    item.text = text;
    item.projectId = projectId;
    item.status = "open";
    // Status is a literal here, so it must match the value set on the returned item above.
    ctx_.db->execute("INSERT INTO parking_items (id, created_at, updated_at, deleted_at, text, "
                     "project_id, status) VALUES (?, ?, ?, NULL, ?, ?, 'open')",
                     {item.id, item.createdAt, item.updatedAt, text, orNull(projectId)});
    return item;
}

void ParkingRepository::update(const std::string& id, const Patch& patch) const {
    updateColumns(ctx_, "parking_items", id, patch, parkingColumns);
}

void ParkingRepository::remove(const std::string& id) const {
    softDelete(ctx_, "parking_items", id);
}

std::int64_t ParkingRepository::countOpen() const {
    const auto rows = ctx_.db->select("SELECT COUNT(*) AS n FROM parking_items WHERE status = "
                                      "'open' AND deleted_at IS NULL");
    // COUNT(*) returns one row even for an empty table, so zero normally comes from that row. The
    // alias n is needed because at() finds columns by name and throws for an unknown one.
    return rows.empty() ? 0 : readInteger(rows.front().at("n"));
}

} // namespace gw
