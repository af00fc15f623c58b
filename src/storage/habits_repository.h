/*
 * Declares the habit store and the input for a new habit. Left at its defaults, NewHabit describes
 * a floating habit in the category other; after creation, a habit is addressed by its id.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "storage/record_patch.h"

namespace gw {

struct NewHabit {
    std::string name{};
    std::string anchor{};
    std::string fullVersion{};
    std::string tinyVersion{};
    std::string type = "floating";
    std::optional<std::string> fixedTime{}; // kept only for a fixed habit
    std::int64_t defaultMinutes = 0;
    std::string category = "other";
    std::string icon{};
};

class HabitsRepository {
public:
    explicit HabitsRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    // Oldest first. Deleted habits are left out even when inactive ones are included.
    std::vector<Habit> list(bool includeInactive = false) const;
    // Also finds inactive and deleted habits; empty when no row has the id.
    std::optional<Habit> get(const std::string& id) const;
    Habit create(const NewHabit& input) const;
    void update(const std::string& id, const Patch& patch) const;
    void remove(const std::string& id) const;

private:
    RepoContext ctx_;
};

} // namespace gw
