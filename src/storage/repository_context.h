#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "storage/clock.h"
#include "storage/database.h"

namespace gw {

using IdMaker = std::function<std::string()>;

// What every repository shares: the connection, the clock and the id maker.
struct RepoContext {
    Database* db = nullptr;
    Clock now;
    IdMaker makeId;
};

// A record about to be inserted: a new id, created and last changed at `now` (the clock is
// read only when no time is given).
template <class Record>
Record freshRecord(const RepoContext& ctx, std::optional<std::int64_t> now = std::nullopt) {
    Record record;
    record.id = ctx.makeId();
    record.createdAt = record.updatedAt = now ? *now : ctx.now();
    return record;
}

} // namespace gw
