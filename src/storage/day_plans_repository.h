#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "storage/record_patch.h"

namespace gw {

class DayPlansRepository {
public:
    explicit DayPlansRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    std::optional<DayPlan> getByDate(const std::string& date) const;
    std::optional<DayPlan> get(const std::string& id) const;
    // Keeps an existing plan's id, reflection and session; only energy and focus change.
    DayPlan upsert(const std::string& date, const std::string& energyLevel,
                   const std::vector<std::string>& focusProjectIds) const;
    void setReflection(const std::string& id, const std::string& text) const;
    void setSession(const std::string& id, std::int64_t startedAt, std::int64_t minutes) const;
    // Newest date first.
    std::vector<DayPlan> list(std::int64_t limit = 60) const;

private:
    RepoContext ctx_;
};

} // namespace gw
