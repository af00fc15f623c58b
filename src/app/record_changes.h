/*
 * Describes edits to projects, habits and tasks as structs of optional members, so that one update
 * can touch a few fields and leave the rest alone. toPatch gives the edit as a storage patch,
 * while applyChanges makes it on a project or habit already in memory.
 */
#pragma once

// Partial records for the store's update actions. A member left empty is not changed; for the
// nullable fields an inner nullopt clears the value.

#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"
#include "storage/record_patch.h"

namespace gw {

struct ProjectChanges {
    std::optional<std::string> name;
    std::optional<std::string> colour;
    std::optional<std::string> icon;
    std::optional<std::string> nextStep;
    std::optional<std::string> status;
    std::optional<double> rotationWeight;
    std::optional<std::int64_t> sortOrder;
};

struct HabitChanges {
    std::optional<std::string> name;
    std::optional<std::string> anchor;
    std::optional<std::string> fullVersion;
    std::optional<std::string> tinyVersion;
    std::optional<std::string> type;
    // Assigning std::nullopt empties the outer optional and so means no change; to clear the time,
    // assign an empty std::optional<std::string>.
    std::optional<std::optional<std::string>> fixedTime;
    std::optional<std::int64_t> defaultMinutes;
    std::optional<std::string> category;
    std::optional<std::string> icon;
    std::optional<bool> active;
};

struct TaskChanges {
    std::optional<std::string> title;
    std::optional<bool> done;
    std::optional<std::string> urgency;
    // Has the same three states as fixedTime above: left alone, cleared or set.
    std::optional<std::optional<std::string>> dueDate;
    std::optional<std::string> size;
    std::optional<std::int64_t> sortOrder;
};

Patch toPatch(const ProjectChanges& changes);
Patch toPatch(const HabitChanges& changes);
Patch toPatch(const TaskChanges& changes);

void applyChanges(Project& project, const ProjectChanges& changes);
void applyChanges(Habit& habit, const HabitChanges& changes);

} // namespace gw
