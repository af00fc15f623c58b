/*
 * Keeps at most one live result per habit and date in habit_logs. Setting a result changes the
 * live row or inserts one, and clearing marks that row as deleted without removing it. A result
 * set after a clear finds no live row, so it gets a new row with a new id beside the deleted one.
 */
#include "storage/habit_logs_repository.h"

#include "storage/record_rows.h"

namespace gw {

HabitLog HabitLogsRepository::set(const std::string& habitId, const std::string& date,
                                  const std::string& result) const {
    const auto now = ctx_.now();
    // The lookup and the write belong together: idx_habit_logs_day allows one live row per habit
    // and date, so an insert based on an outdated lookup would fail.
    return ctx_.db->transaction([&] {
        if (auto log = firstRecord(
                ctx_.db->select("SELECT * FROM habit_logs WHERE habit_id = ? AND date = ? "
                                "AND deleted_at IS NULL",
                                {habitId, date}),
                habitLogFromRow)) {
            ctx_.db->execute("UPDATE habit_logs SET result = ?, updated_at = ? WHERE id = ?",
                             {result, now, log->id});
            log->result = result;
            log->updatedAt = now;
            return *log;
        }
        auto log = freshRecord<HabitLog>(ctx_, now);
        log.habitId = habitId;
        log.date = date;
        log.result = result;
        ctx_.db->execute(
            "INSERT INTO habit_logs (id, created_at, updated_at, deleted_at, habit_id, "
            "date, result) VALUES (?, ?, ?, NULL, ?, ?, ?)",
            {log.id, now, now, habitId, date, result});
        return log;
    });
}

void HabitLogsRepository::clear(const std::string& habitId, const std::string& date) const {
    const auto now = ctx_.now();
    // With no live log nothing matches and nothing changes, so clearing twice keeps the first
    // deletion time.
    ctx_.db->execute("UPDATE habit_logs SET deleted_at = ?, updated_at = ? WHERE habit_id = ? AND "
                     "date = ? AND deleted_at IS NULL",
                     {now, now, habitId, date});
}

std::vector<HabitLog> HabitLogsRepository::listRange(const std::string& firstDate,
                                                     const std::string& lastDate) const {
    // Passing the same date twice selects that single day.
    return mapRows(ctx_.db->select("SELECT * FROM habit_logs WHERE deleted_at IS NULL AND "
                                   "date >= ? AND date <= ? ORDER BY date",
                                   {firstDate, lastDate}),
                   habitLogFromRow);
}

} // namespace gw
