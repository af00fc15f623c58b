#pragma once

// A small real database — the real schema, and a table of rows spread over several pages that
// start-up never reads — and a way to damage one of its pages while the header stays sound:
// damage only a read of every page finds.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/database.h"
#include "storage/migrations.h"

namespace gw::testing {

// The file as it is on disk, to tell that an attempt left it untouched.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::int64_t numberFrom(Database& db, const std::string& sql) {
    return std::get<std::int64_t>(db.select(sql).at(0).values().at(0));
}

// In the rollback journal an older release wrote: opening it for writing rewrites its header.
inline void writeSmallDatabase(const std::string& path) {
    Database db(path);
    applyMigrations(db);
    db.execute("CREATE TABLE filler (n INTEGER PRIMARY KEY, body TEXT NOT NULL)");
    for (int n = 0; n < 40; ++n)
        db.execute("INSERT INTO filler (body) VALUES (?)", {std::string(1000, char('a' + n % 26))});
    db.select("PRAGMA journal_mode = DELETE");
}

// Overwrites a page with garbage, the file's header aside; returns that page's number: the filler
// table's first page, or with `schemaPage` the first page, which lists the tables.
inline std::int64_t damageAPage(const std::string& path, bool schemaPage = false) {
    constexpr std::int64_t headerSize = 100;
    std::int64_t page = 1;
    std::int64_t pageSize = 0;
    {
        Database db(path);
        if (!schemaPage)
            page = numberFrom(db, "SELECT rootpage FROM sqlite_master WHERE name = 'filler'");
        pageSize = numberFrom(db, "PRAGMA page_size");
        db.select("PRAGMA journal_mode = DELETE");
    }
    const std::int64_t from = (page - 1) * pageSize + (page == 1 ? headerSize : 0);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(from);
    const std::string garbage(static_cast<std::size_t>(page * pageSize - from), '\xff');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    return page;
}

} // namespace gw::testing
