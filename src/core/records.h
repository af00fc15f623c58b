#pragma once

// The in-memory shapes of the stored records. Field names are also the keys of the JSON export,
// so they keep the product's own spelling and order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gw {

struct Project {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::string name{};
    std::string colour{};
    std::string icon{};
    std::string nextStep{};
    std::string status = "active"; // active | archived
    double rotationWeight = 1;
    std::int64_t sortOrder = 0;

    bool operator==(const Project&) const = default;
};

struct Task {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::optional<std::string> projectId{}; // null for a one-off task
    std::string title{};
    bool done = false;
    std::optional<std::int64_t> doneAt{};
    std::string urgency = "soon"; // today | soon | later
    std::optional<std::string> dueDate{};
    std::string size = "quick"; // quick | block
    std::int64_t sortOrder = 0;

    bool operator==(const Task&) const = default;
};

struct Habit {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::string name{};
    std::string anchor{};
    std::string fullVersion{};
    std::string tinyVersion{};
    std::string type = "floating"; // fixed | floating
    std::optional<std::string> fixedTime{};
    std::int64_t defaultMinutes = 0;
    std::string category = "other";
    std::string icon{};
    bool active = true;

    bool operator==(const Habit&) const = default;
};

struct HabitLog {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::string habitId{};
    std::string date{};
    std::string result{}; // full | tiny | skipped

    bool operator==(const HabitLog&) const = default;
};

struct DayPlan {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::string date{};
    std::string energyLevel{}; // low | medium | high
    std::vector<std::string> focusProjectIds{};
    std::string reflection{};
    std::optional<std::int64_t> sessionStartedAt{};
    std::optional<std::int64_t> sessionMinutes{};

    bool operator==(const DayPlan&) const = default;
};

struct Block {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::string dayPlanId{};
    std::string kind{}; // work | habit | break
    std::optional<std::string> projectId{};
    std::optional<std::string> habitId{};
    std::optional<std::string> taskId{};
    std::string label{};
    bool anchored = false;
    std::int64_t plannedStart = 0;
    std::int64_t plannedMinutes = 0;
    std::int64_t sortOrder = 0;
    std::optional<std::int64_t> actualStart{};
    std::optional<std::int64_t> actualEnd{};
    std::optional<std::int64_t> actualMinutes{};
    std::string status = "planned"; // planned | active | done | skipped

    bool operator==(const Block&) const = default;
};

struct ParkingItem {
    std::string id{};
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::int64_t> deletedAt{};
    std::string text{};
    std::optional<std::string> projectId{};
    std::string status = "open"; // open | moved | dismissed

    bool operator==(const ParkingItem&) const = default;
};

// An event's fields keep the order they were written in, in the database and in exports.
using EventPayload = nlohmann::ordered_json;

struct EventRecord {
    std::string id{};
    std::string type{};
    EventPayload payload = EventPayload::object();
    std::int64_t timestamp = 0;

    bool operator==(const EventRecord&) const = default;
};

} // namespace gw
