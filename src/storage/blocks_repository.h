#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/timer.h"
#include "storage/record_patch.h"

namespace gw {

class BlocksRepository {
public:
    explicit BlocksRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    std::vector<Block> listByPlan(const std::string& planId) const;
    // Ordered by sort order only; no query at all for an empty list.
    std::vector<Block> listByPlans(const std::vector<std::string>& planIds) const;
    std::optional<Block> get(const std::string& id) const;
    // Each block keeps its own id and timestamps; all of them are stored or none.
    void insertMany(const std::vector<Block>& blocks) const;
    void update(const std::string& id, const Patch& patch) const;
    void remove(const std::string& id) const;
    // Soft-deletes the plan's blocks still waiting (status planned).
    void removePending(const std::string& planId) const;
    // Null for an unknown block, no timer, or a stored timer that cannot be read.
    std::optional<TimerState> getTimer(const std::string& id) const;
    void setTimer(const std::string& id, const std::optional<TimerState>& timer) const;
    // The most recently started live active block, in any plan.
    std::optional<Block> findActive() const;
    // Every live active block, most recently started first. Only one should exist; a file from
    // an older fault or another program may hold more.
    std::vector<Block> listActive() const;

private:
    RepoContext ctx_;
};

} // namespace gw
