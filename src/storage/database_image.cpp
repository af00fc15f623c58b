#include "storage/database.h"

#include <sqlite3.h>

#include <cstring>

namespace gw {
namespace {

// A file written in write-ahead mode says so in its header; SQLite cannot use such an image in
// memory, where there is no log beside it, unless the header says rollback journal instead.
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kReadVersionAt = 19;
constexpr unsigned char kWalVersion = 2;
constexpr unsigned char kJournalVersion = 1;

} // namespace

std::vector<unsigned char> Database::image() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
    // A database nothing was ever written to has no pages to copy.
    if (!bytes && size == 0)
        return {};
    if (!bytes)
        throw DatabaseError("Cannot copy the database out of memory", SQLITE_NOMEM);
    std::vector<unsigned char> copy(bytes, bytes + size);
    sqlite3_free(bytes);
    return copy;
}

void Database::loadImage(const std::vector<unsigned char>& bytes) {
    if (depth_ > 0)
        throw DatabaseError("Cannot replace the database inside a transaction", SQLITE_MISUSE);
    const std::vector<unsigned char> before = image();
    auto load = [this](const std::vector<unsigned char>& source) {
        auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(source.size() + 1));
        if (!buffer)
            throw DatabaseError("out of memory", SQLITE_NOMEM);
        // An empty image has no data pointer, which memcpy may not be given even for no bytes.
        if (!source.empty())
            std::memcpy(buffer, source.data(), source.size());
        if (source.size() > kReadVersionAt && buffer[kWriteVersionAt] == kWalVersion &&
            buffer[kReadVersionAt] == kWalVersion) {
            buffer[kWriteVersionAt] = kJournalVersion;
            buffer[kReadVersionAt] = kJournalVersion;
        }
        forgetStatements();
        // SQLite owns the buffer from here on, whatever the outcome.
        const int rc =
            sqlite3_deserialize(db_, "main", buffer, static_cast<sqlite3_int64>(source.size()),
                                static_cast<sqlite3_int64>(source.size()) + 1,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
        if (rc != SQLITE_OK)
            fail();
        // Reading the schema is what tells a database from other bytes.
        select("SELECT count(*) AS n FROM sqlite_master");
    };
    try {
        load(bytes);
    } catch (const DatabaseError&) {
        load(before);
        throw;
    }
}

void Database::setAfterWrite(std::function<void()> afterWrite) {
    afterWrite_ = std::move(afterWrite);
    if (!afterWrite_) {
        sqlite3_commit_hook(db_, nullptr, nullptr);
        return;
    }
    sqlite3_commit_hook(
        db_,
        [](void* self) {
            static_cast<Database*>(self)->afterWrite_();
            return 0; // never turns the commit into a rollback
        },
        this);
}

} // namespace gw
