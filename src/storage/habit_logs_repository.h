#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "storage/repository_context.h"

namespace gw {

class HabitLogsRepository {
public:
    explicit HabitLogsRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    // Changes the day's live log of the habit, or adds one.
    HabitLog set(const std::string& habitId, const std::string& date,
                 const std::string& result) const;
    void clear(const std::string& habitId, const std::string& date) const;
    // Both ends included.
    std::vector<HabitLog> listRange(const std::string& firstDate,
                                    const std::string& lastDate) const;

private:
    RepoContext ctx_;
};

} // namespace gw
