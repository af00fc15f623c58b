/*
 * Converts database rows into records, one function per record type. Columns are looked up by
 * name, so a query must return all the columns its function reads, though their order does not
 * matter. Nullable columns become optionals and the others go through plain readers. A few fields
 * are also checked or given a default here, so that one odd stored value does not make the whole
 * record unusable. The table records share `readCommon`; events do not.
 */
#include "storage/record_rows.h"

#include "core/dates.h"
#include "storage/column_reading.h"

namespace gw {

namespace {

// Works for a record type that has these four members, and needs the matching columns in the row.
// `deletedAt` stays empty for a live row; deleted rows are not filtered here, so that is up to the
// query.
template <class Record> void readCommon(Record& record, const DbRow& row) {
    record.id = readText(row.at("id"));
    record.createdAt = readInteger(row.at("created_at"));
    record.updatedAt = readInteger(row.at("updated_at"));
    record.deletedAt = readNullableInteger(row.at("deleted_at"));
}

// Replaces only text that reads as empty. An unknown but non-empty word passes through unchanged.
std::string textOr(const DbValue& value, const char* whenEmpty) {
    auto text = readText(value);
    return text.empty() ? whenEmpty : text;
}

// Keeps the stored order and any duplicates but skips items that are not strings: a stored ["a",
// 3, "b"] gives a and b. The ids are not checked against the projects table.
std::vector<std::string> projectIdList(const DbValue& value) {
    // The empty array is the fallback for text that does not parse. Valid JSON of another kind,
    // such as an object, still gets through and is caught by the array test below.
    const auto parsed = readJson(value, nlohmann::json::array());
    std::vector<std::string> ids;
    if (!parsed.is_array()) {
        return ids;
    }
    for (const auto& item : parsed) {
        if (item.is_string()) {
            ids.push_back(item.get<std::string>());
        }
    }
    return ids;
}

} // namespace

Project projectFromRow(const DbRow& row) {
    Project p;
    readCommon(p, row);
    p.name = readText(row.at("name"));
    p.colour = readText(row.at("colour"));
    p.icon = readText(row.at("icon"));
    p.nextStep = readText(row.at("next_step"));
    p.status = readText(row.at("status"));
    // Read as a real number because weights may have a fraction, unlike the integer sort order.
    p.rotationWeight = readReal(row.at("rotation_weight"));
    p.sortOrder = readInteger(row.at("sort_order"));
    return p;
}

Task taskFromRow(const DbRow& row) {
    Task t;
    readCommon(t, row);
    // An empty optional marks a one-off task, so a missing project must not turn into an empty
    // string.
    t.projectId = readNullableText(row.at("project_id"));
    t.title = readText(row.at("title"));
    t.done = readFlag(row.at("done"));
    t.doneAt = readNullableInteger(row.at("done_at"));
    // These fallbacks for urgency and size match the defaults of `NewTask`, so a row with a blank
    // value reads like a task created without a choice.
    t.urgency = textOr(row.at("urgency"), "soon");
    t.dueDate = readNullableText(row.at("due_date"));
    t.size = textOr(row.at("size"), "quick");
    t.sortOrder = readInteger(row.at("sort_order"));
    return t;
}

Habit habitFromRow(const DbRow& row) {
    Habit h;
    readCommon(h, row);
    h.name = readText(row.at("name"));
    h.anchor = readText(row.at("anchor"));
    h.fullVersion = readText(row.at("full_version"));
    h.tinyVersion = readText(row.at("tiny_version"));
    h.type = readText(row.at("type"));
    h.fixedTime = readNullableText(row.at("fixed_time"));
    // A damaged or foreign time reads as none rather than failing every re-timing of the day.
    if (h.fixedTime && !isClockTime(*h.fixedTime)) {
        h.fixedTime.reset();
    }
    h.defaultMinutes = readInteger(row.at("default_minutes"));
    h.category = readText(row.at("category"));
    h.icon = readText(row.at("icon"));
    h.active = readFlag(row.at("active"));
    return h;
}

HabitLog habitLogFromRow(const DbRow& row) {
    HabitLog l;
    readCommon(l, row);
    l.habitId = readText(row.at("habit_id"));
    l.date = readText(row.at("date"));
    l.result = readText(row.at("result"));
    return l;
}

DayPlan dayPlanFromRow(const DbRow& row) {
    DayPlan d;
    readCommon(d, row);
    d.date = readText(row.at("date"));
    d.energyLevel = readText(row.at("energy_level"));
    d.focusProjectIds = projectIdList(row.at("focus_project_ids"));
    d.reflection = readText(row.at("reflection"));
    // Both session columns stay optional, so a plan without a recorded session is distinct from
    // one with a value of 0.
    d.sessionStartedAt = readNullableInteger(row.at("session_started_at"));
    d.sessionMinutes = readNullableInteger(row.at("session_minutes"));
    return d;
}

Block blockFromRow(const DbRow& row) {
    Block b;
    readCommon(b, row);
    b.dayPlanId = readText(row.at("day_plan_id"));
    b.kind = readText(row.at("kind"));
    // Each link is read on its own, and nothing here checks that it fits the block's `kind`.
    b.projectId = readNullableText(row.at("project_id"));
    b.habitId = readNullableText(row.at("habit_id"));
    b.taskId = readNullableText(row.at("task_id"));
    b.label = readText(row.at("label"));
    b.anchored = readFlag(row.at("anchored"));
    b.plannedStart = readInteger(row.at("planned_start"));
    b.plannedMinutes = readInteger(row.at("planned_minutes"));
    b.sortOrder = readInteger(row.at("sort_order"));
    // The actual times and minutes are optional while the planned ones are plain integers, so a
    // NULL is not mistaken for a recorded 0.
    b.actualStart = readNullableInteger(row.at("actual_start"));
    b.actualEnd = readNullableInteger(row.at("actual_end"));
    b.actualMinutes = readNullableInteger(row.at("actual_minutes"));
    b.status = readText(row.at("status"));
    return b;
}

ParkingItem parkingItemFromRow(const DbRow& row) {
    ParkingItem p;
    readCommon(p, row);
    p.text = readText(row.at("text"));
    p.projectId = readNullableText(row.at("project_id"));
    p.status = readText(row.at("status"));
    return p;
}

EventRecord eventFromRow(const DbRow& row) {
    EventRecord e;
    // An event has no created, updated or deleted columns to read, so `readCommon` cannot be used.
    e.id = readText(row.at("id"));
    e.type = readText(row.at("type"));
    // Readers index the payload by key, so anything but an object reads as an empty one.
    auto payload = readJson(row.at("payload"), EventPayload::object());
    e.payload = payload.is_object() ? std::move(payload) : EventPayload::object();
    e.timestamp = readInteger(row.at("timestamp"));
    return e;
}

} // namespace gw
