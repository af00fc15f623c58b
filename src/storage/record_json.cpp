/*
 * Turns records into ordered JSON objects. Each overload for a table record starts from `common`,
 * which writes the id and the three timestamps, and then appends its own fields; events build
 * their object alone. The JSON type keeps insertion order, so the order of the assignments is the
 * order of the output, and moving a line changes the exported text. Absent optionals pass through
 * `orNull`, so a key is present even when its value is not.
 */
#include "storage/record_json.h"

#include <cmath>

namespace gw {

namespace {

using Json = nlohmann::ordered_json;

// The null is built explicitly so that a missing value stays distinct from an empty string or a
// zero.
template <class T> Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A whole number is written without a fraction, as the other exports of the product do.
Json number(double value) {
    // 2.0 becomes the integer 2 while 2.5 stays a double. The bound keeps the cast well inside the
    // 64-bit range; an infinity fails it and a NaN fails the equality, so both remain doubles and
    // are not cast.
    if (std::trunc(value) == value && std::abs(value) < 1e15) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

template <class Record> Json common(const Record& r) {
    Json j = Json::object();
    j["id"] = r.id;
    j["createdAt"] = r.createdAt;
    j["updatedAt"] = r.updatedAt;
    j["deletedAt"] = orNull(r.deletedAt);
    return j;
}

} // namespace

Json toJson(const Project& p) {
    Json j = common(p);
    j["name"] = p.name;
    j["colour"] = p.colour;
    j["icon"] = p.icon;
    j["nextStep"] = p.nextStep;
    j["status"] = p.status;
    // The weight is a double in the record, so without `number` a weight of 1 would be written as
    // 1.0.
    j["rotationWeight"] = number(p.rotationWeight);
    j["sortOrder"] = p.sortOrder;
    return j;
}

Json toJson(const Task& t) {
    Json j = common(t);
    j["projectId"] = orNull(t.projectId);
    j["title"] = t.title;
    j["done"] = t.done;
    j["doneAt"] = orNull(t.doneAt);
    j["urgency"] = t.urgency;
    j["dueDate"] = orNull(t.dueDate);
    j["size"] = t.size;
    j["sortOrder"] = t.sortOrder;
    return j;
}

Json toJson(const Habit& h) {
    Json j = common(h);
    j["name"] = h.name;
    j["anchor"] = h.anchor;
    j["fullVersion"] = h.fullVersion;
    j["tinyVersion"] = h.tinyVersion;
    j["type"] = h.type;
    j["fixedTime"] = orNull(h.fixedTime);
    j["defaultMinutes"] = h.defaultMinutes;
    j["category"] = h.category;
    j["icon"] = h.icon;
    j["active"] = h.active;
    return j;
}

Json toJson(const HabitLog& l) {
    Json j = common(l);
    j["habitId"] = l.habitId;
    j["date"] = l.date;
    j["result"] = l.result;
    return j;
}

Json toJson(const DayPlan& d) {
    Json j = common(d);
    j["date"] = d.date;
    j["energyLevel"] = d.energyLevel;
    // The list becomes a JSON array of strings, and an empty list becomes an empty array rather
    // than null.
    j["focusProjectIds"] = d.focusProjectIds;
    j["reflection"] = d.reflection;
    j["sessionStartedAt"] = orNull(d.sessionStartedAt);
    j["sessionMinutes"] = orNull(d.sessionMinutes);
    return j;
}

Json toJson(const Block& b) {
    Json j = common(b);
    j["dayPlanId"] = b.dayPlanId;
    j["kind"] = b.kind;
    // The three links are independent of each other, so each is written as its id or as null,
    // whatever `kind` says.
    j["projectId"] = orNull(b.projectId);
    j["habitId"] = orNull(b.habitId);
    j["taskId"] = orNull(b.taskId);
    j["label"] = b.label;
    j["anchored"] = b.anchored;
    j["plannedStart"] = b.plannedStart;
    j["plannedMinutes"] = b.plannedMinutes;
    j["sortOrder"] = b.sortOrder;
    j["actualStart"] = orNull(b.actualStart);
    j["actualEnd"] = orNull(b.actualEnd);
    j["actualMinutes"] = orNull(b.actualMinutes);
    j["status"] = b.status;
    return j;
}

Json toJson(const ParkingItem& p) {
    Json j = common(p);
    j["text"] = p.text;
    j["projectId"] = orNull(p.projectId);
    j["status"] = p.status;
    return j;
}

Json toJson(const EventRecord& e) {
    // Does not use `common`: an event is written with a single timestamp and has no updated or
    // deleted time.
    Json j = Json::object();
    j["id"] = e.id;
    j["type"] = e.type;
    // The payload is nested as a JSON value, not as a string holding JSON.
    j["payload"] = Json(e.payload);
    j["timestamp"] = e.timestamp;
    return j;
}

} // namespace gw
