#pragma once

// What a database file left behind by a killed process must satisfy, and a digest of everything
// it holds for comparing it with the file a run without the kill writes.

#include <cstdint>
#include <optional>
#include <string>

#include "storage/database.h"

namespace gw::crash {

// The first rule the file breaks, in words, or nullopt: SQLite's own integrity check, at most
// one running block, every started and finished block with its event, every moved thought with
// its event and its task.
std::optional<std::string> firstBrokenInvariant(Database& db);

// Every row of every table, in a fixed order, hashed.
std::uint64_t databaseDigest(Database& db);

} // namespace gw::crash
