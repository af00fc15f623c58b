#include "storage/events_repository.h"

#include "storage/record_rows.h"

namespace gw {

EventRecord EventsRepository::append(const std::string& type, const EventPayload& payload,
                                     std::optional<std::int64_t> timestamp) const {
    const auto now = ctx_.now();
    EventRecord event;
    event.id = ctx_.makeId();
    event.type = type;
    event.payload = payload;
    event.timestamp = timestamp.value_or(now);
    ctx_.db->execute("INSERT INTO events (id, created_at, updated_at, deleted_at, type, payload, "
                     "timestamp) VALUES (?, ?, ?, NULL, ?, ?, ?)",
                     {event.id, now, now, type,
                      // Ids copied from a damaged or foreign file may hold invalid UTF-8; the
                      // event must still be written, or every action on that row would fail.
                      payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                      event.timestamp});
    return event;
}

std::vector<EventRecord> EventsRepository::listBetween(std::int64_t from, std::int64_t to) const {
    return mapRows(ctx_.db->select("SELECT * FROM events WHERE deleted_at IS NULL AND "
                                   "timestamp >= ? AND timestamp < ? ORDER BY timestamp",
                                   {from, to}),
                   eventFromRow);
}

std::vector<EventRecord> EventsRepository::listAll() const {
    return mapRows(
        ctx_.db->select("SELECT * FROM events WHERE deleted_at IS NULL ORDER BY timestamp"),
        eventFromRow);
}

} // namespace gw
