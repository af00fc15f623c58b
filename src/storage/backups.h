#pragma once

// Copies of the database kept beside it before anything rewrites its tables.

#include <optional>
#include <string>
#include <vector>

#include "storage/clock.h"
#include "storage/database.h"
#include "storage/migrations.h"

namespace gw {

// When migrations are waiting for a database that already holds data: copies it to
// "<name>-backup-<YYYY-MM-DD-HHMMSS>.db" beside `databasePath`, keeps the newest `keep` copies
// and returns the new copy's path. A fresh database (nothing applied yet) is not copied.
std::optional<std::string>
backUpBeforeMigrating(Database& db, const std::string& databasePath,
                      const std::vector<Migration>& migrations = builtInMigrations(),
                      const Clock& now = wallClockMs, int keep = 3);

// The copies beside `databasePath`, oldest first.
std::vector<std::string> backupsOf(const std::string& databasePath);

} // namespace gw
