/*
 * Turns partial changes into the two forms an update needs: a patch of named fields for storage,
 * and the same edit made on a record in memory. toPatch goes through put and applyChanges through
 * take, and both skip members that are empty. A field added to a change struct has to be listed in
 * each function that handles that struct, or its changes are silently dropped there.
 */
#include "app/record_changes.h"

namespace gw {

namespace {

// Adds an entry only when a value is given, so a change struct with nothing set yields an empty
// patch.
template <class T> void put(Patch& patch, const char* field, const std::optional<T>& value) {
    if (value) {
        patch.emplace_back(field, PatchValue{*value});
    }
}

// Being a non-template, this overload wins over the one above for nullable fields. The outer
// optional decides whether there is an entry at all, the inner one whether it holds text or null.
void put(Patch& patch, const char* field, const std::optional<std::optional<std::string>>& value) {
    if (value) {
        patch.emplace_back(field, *value ? PatchValue{**value} : PatchValue{nullptr});
    }
}

// T is deduced from both arguments, so the record field and the change must agree on the type. For
// a nullable field T is itself an optional, and assigning an empty inner one clears the field.
template <class T> void take(T& field, const std::optional<T>& value) {
    if (value) {
        field = *value;
    }
}

} // namespace

Patch toPatch(const ProjectChanges& c) {
    Patch patch;
    put(patch, "name", c.name);
    put(patch, "colour", c.colour);
    put(patch, "icon", c.icon);
    put(patch, "nextStep", c.nextStep);
    put(patch, "status", c.status);
    put(patch, "rotationWeight", c.rotationWeight);
    put(patch, "sortOrder", c.sortOrder);
    return patch;
}

Patch toPatch(const HabitChanges& c) {
    Patch patch;
    put(patch, "name", c.name);
    put(patch, "anchor", c.anchor);
    put(patch, "fullVersion", c.fullVersion);
    put(patch, "tinyVersion", c.tinyVersion);
    put(patch, "type", c.type);
    put(patch, "fixedTime", c.fixedTime);
    put(patch, "defaultMinutes", c.defaultMinutes);
    put(patch, "category", c.category);
    put(patch, "icon", c.icon);
    put(patch, "active", c.active);
    return patch;
}

Patch toPatch(const TaskChanges& c) {
    Patch patch;
    put(patch, "title", c.title);
    put(patch, "done", c.done);
    put(patch, "urgency", c.urgency);
    put(patch, "dueDate", c.dueDate);
    put(patch, "size", c.size);
    put(patch, "sortOrder", c.sortOrder);
    return patch;
}

void applyChanges(Project& project, const ProjectChanges& c) {
    take(project.name, c.name);
    take(project.colour, c.colour);
    take(project.icon, c.icon);
    take(project.nextStep, c.nextStep);
    take(project.status, c.status);
    take(project.rotationWeight, c.rotationWeight);
    take(project.sortOrder, c.sortOrder);
}

void applyChanges(Habit& habit, const HabitChanges& c) {
    take(habit.name, c.name);
    take(habit.anchor, c.anchor);
    take(habit.fullVersion, c.fullVersion);
    take(habit.tinyVersion, c.tinyVersion);
    take(habit.type, c.type);
    take(habit.fixedTime, c.fixedTime);
    take(habit.defaultMinutes, c.defaultMinutes);
    take(habit.category, c.category);
    take(habit.icon, c.icon);
    take(habit.active, c.active);
}

} // namespace gw
