#include "storage/backups.h"

#include "core/calendar_fields.h"
#include "storage/utf8_path.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>

namespace gw {
namespace {

namespace fs = std::filesystem;

std::string backupPrefix(const fs::path& database) {
    return utf8Text(database.stem()) + "-backup-";
}

// Local time, so the name reads as the user's own clock; it also sorts by time.
std::string stamp(std::int64_t instant) {
    const std::time_t seconds = static_cast<std::time_t>(instant / 1000);
    std::tm local{};
    localCalendarFields(seconds, local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    return text;
}

bool holdsData(Database& db) {
    const auto table = db.select(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schema_migrations'");
    // The table check comes first because selecting from a missing schema_migrations would throw.
    return !table.empty() && !db.select("SELECT 1 FROM schema_migrations LIMIT 1").empty();
}

bool migrationsWaiting(Database& db, const std::vector<Migration>& migrations) {
    std::set<std::int64_t> done;
    for (const auto& row : db.select("SELECT version FROM schema_migrations")) {
        done.insert(std::get<std::int64_t>(row.at("version")));
    }
    // Versions are compared one by one, not against the highest: with 1 and 3 applied, 2 still
    // counts as waiting.
    return std::any_of(migrations.begin(), migrations.end(),
                       [&](const Migration& m) { return !done.contains(m.version); });
}

} // namespace

std::vector<std::string> backupsOf(const std::string& databasePath) {
    const fs::path database = utf8Path(databasePath);
    const std::string prefix = backupPrefix(database);
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(database.parent_path(), error)) {
        const std::string name = utf8Text(entry.path().filename());
        if (name.starts_with(prefix) && entry.path().extension() == ".db") {
            found.push_back(utf8Text(entry.path()));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<std::string> backUpBeforeMigrating(Database& db, const std::string& databasePath,
                                                 const std::vector<Migration>& migrations,
                                                 const Clock& now, int keep) {
    if (!holdsData(db) || !migrationsWaiting(db, migrations)) {
        return std::nullopt;
    }
    const fs::path database = utf8Path(databasePath);
    const fs::path copy =
        database.parent_path() / utf8Path(backupPrefix(database) + stamp(now()) + ".db");
    // Two starts within one second: the earlier copy is the one from before any change.
    if (fs::exists(copy)) {
        return utf8Text(copy);
    }
    db.backupTo(utf8Text(copy));
    auto all = backupsOf(databasePath);
    while (static_cast<int>(all.size()) > keep) {
        std::error_code ignored;
        fs::remove(utf8Path(all.front()), ignored);
        all.erase(all.begin());
    }
    return utf8Text(copy);
}

} // namespace gw
