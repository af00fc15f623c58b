#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/clock.h"
#include "storage/database.h"

namespace gw {

struct Migration {
    int version = 0;
    std::string name;
    std::vector<std::string> statements;
};

const std::vector<Migration>& builtInMigrations();

// The recorded versions that no migration of the list has: the file was written by a newer
// build, whose tables this one cannot be trusted to write.
std::vector<std::int64_t>
unknownSchemaVersions(const std::vector<std::int64_t>& recorded,
                      const std::vector<Migration>& migrations = builtInMigrations());

// Applies, in ascending version order, every migration not yet recorded in schema_migrations and
// returns their versions. Each migration commits as a whole or not at all, so a failure never
// leaves a half-rebuilt table behind. A file that records a version the list does not know is
// refused before anything is applied.
std::vector<int> applyMigrations(Database& db,
                                 const std::vector<Migration>& migrations = builtInMigrations(),
                                 const Clock& now = wallClockMs);

} // namespace gw
