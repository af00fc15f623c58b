#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gw {

// A positional value or a column value: what SQLite hands back, minus blobs (read as text).
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using DbValues = std::vector<DbValue>;

// Carries SQLite's own message, which the error screen shows as it is.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, int code)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }
    // Another connection holds the lock this statement needed; trying again later may succeed.
    bool busy() const;

private:
    int code_;
};

// One result row. Rows of one result share their column names.
class DbRow {
public:
    DbRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    // Throws std::out_of_range for a column the query did not return.
    const DbValue& at(std::string_view column) const;
    bool has(std::string_view column) const;
    const std::vector<std::string>& columns() const { return *columns_; }
    const std::vector<DbValue>& values() const { return values_; }

private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<DbValue> values_;
};

using DbRows = std::vector<DbRow>;

class Database {
public:
    // Creates the file when missing. A file that is not a database is left untouched and
    // rejected here rather than on the first statement.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Exactly one statement per call. Returns the rows changed by this very statement
    // (0 for statements that change no rows, such as CREATE or an UPDATE matching nothing).
    std::int64_t execute(std::string_view sql, const DbValues& values = {});
    DbRows select(std::string_view sql, const DbValues& values = {});

    // All or nothing: commits when the body returns, rolls back and rethrows when it throws.
    // Nested calls become savepoints of the outer transaction.
    template <class Body> std::invoke_result_t<Body&> transaction(Body&& body) {
        return guarded(Mode::Write, body);
    }

    // A consistent snapshot for several reads (nothing written meanwhile is seen half-way).
    template <class Body> std::invoke_result_t<Body&> readTransaction(Body&& body) {
        return guarded(Mode::Read, body);
    }

    bool inTransaction() const { return depth_ > 0; }

    // How long a statement waits for another connection's lock before failing as busy.
    void setBusyTimeout(int milliseconds);

    // A consistent copy of the whole database into a new file at `path`, through SQLite's
    // online backup (the log beside the file included).
    void backupTo(const std::string& path);

    // The whole database as the bytes of a file, and a connection's database replaced by such
    // bytes: how a host without files (the browser) keeps it. Throws DatabaseError, holding what
    // it held before, when the bytes are not a database.
    std::vector<unsigned char> image();
    void loadImage(const std::vector<unsigned char>& bytes);

    // Called once for every transaction that wrote, as it commits; it must not use this
    // connection. An empty function stops the calls.
    void setAfterWrite(std::function<void()> afterWrite);

private:
    enum class Mode { Read, Write };

    template <class Body> std::invoke_result_t<Body&> guarded(Mode mode, Body& body) {
        begin(mode);
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
                body();
                commit();
            } else {
                auto result = body();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    void begin(Mode mode);
    void commit();
    void rollback() noexcept;

    struct Statement;
    // Before the schema they were prepared for goes.
    void forgetStatements();
    Statement& prepare(std::string_view sql, const DbValues& values);
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> cache_;
    int depth_ = 0;
    std::function<void()> afterWrite_;
};

// Reads every page of the database file at `path` through a read-only connection, as SQLite's
// quick_check does, and returns the problems it names, at most `maxProblems`; empty when the
// file is sound. Damage that stops the check itself is one such problem. Throws DatabaseError
// when the file cannot be read at all (not a database, held by another process).
std::vector<std::string> quickCheck(const std::string& path, int maxProblems);

// The versions recorded in the file's schema_migrations, read through a read-only connection so
// that the file is not touched; empty when the file has no such table. Throws DatabaseError when
// the file cannot be read.
std::vector<std::int64_t> recordedSchemaVersions(const std::string& path);

} // namespace gw
