#include "storage/database.h"

#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace gw {

namespace {

// How long SQLite keeps retrying for a lock held by another connection before it reports busy.
constexpr int busyTimeoutMs = 5000;

// Generated statements (an IN list per id count) would otherwise grow the cache without bound.
constexpr std::size_t maxCachedStatements = 256;

DbValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    default: {
        // The text must be fetched before its length, because fetching may convert the value and
        // change the byte count. Passing the length keeps zero bytes inside the text. Blobs take
        // this path too.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return std::string(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    }
    }
}

} // namespace

bool DatabaseError::busy() const {
    return (code_ & 0xff) == SQLITE_BUSY;
}

// Searches the names from the left, so the first of two columns with the same name wins. The
// reference lives only as long as the row.
const DbValue& DbRow::at(std::string_view column) const {
    const auto& names = *columns_;
    const auto found = std::find(names.begin(), names.end(), column);
    if (found == names.end()) {
        throw std::out_of_range("No column " + std::string(column) + " in the result");
    }
    return values_[static_cast<std::size_t>(found - names.begin())];
}

bool DbRow::has(std::string_view column) const {
    return std::find(columns_->begin(), columns_->end(), column) != columns_->end();
}

// Owns a compiled statement. Finalizing null does nothing, so one that failed to compile can be
// dropped as well.
struct Database::Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Leaves a cached statement ready for its next use, whatever happened to this one.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        // The result is ignored because it repeats the error of the last step, which execute and
        // select have already thrown.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

Database::Database(const std::string& path) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use one
    // Database at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open normally still yields a handle that carries the error. It has to be read
        // before the close below frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        sqlite3_close(db_);
        throw DatabaseError(message, code);
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        // Reading the schema checks the file header before anything could write to the file.
        select("SELECT count(*) AS n FROM sqlite_master");
        execute("PRAGMA foreign_keys = ON");
        // A commit appends to the log beside the file instead of rewriting pages through a
        // rollback journal: many times faster per action, and as safe when killed mid-action.
        // Full sync keeps every acknowledged commit through a power loss.
        select("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = FULL");
    } catch (...) {
        // The destructor does not run when a constructor throws, so cleaning up happens here.
        // Statements go first, since sqlite3_close refuses while any are left.
        cache_.clear();
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() {
    // A transaction still open at this point is undone, not committed.
    if (depth_ > 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    cache_.clear();
    sqlite3_close(db_);
}

void Database::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

void Database::forgetStatements() {
    cache_.clear();
}

void Database::fail() const {
    // Reads the connection's latest error, so no other SQLite call may come between the failure
    // and this.
    throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
}

Database::Statement& Database::prepare(std::string_view sql, const DbValues& values) {
    // The exact text is the key: the same query with different spacing is compiled and kept
    // separately.
    auto cached = cache_.find(std::string(sql));
    if (cached == cache_.end()) {
        auto statement = std::make_unique<Statement>();
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement->stmt, &tail) != SQLITE_OK) {
            fail();
        }
        // Text that is empty or only a comment compiles without an error but yields no statement.
        if (statement->stmt == nullptr) {
            throw DatabaseError("No statement in: " + std::string(sql), SQLITE_MISUSE);
        }
        // SQLite compiles the first statement and points tail behind it. Compiling the rest shows
        // whether another follows: "SELECT 1; " leaves nothing, while "SELECT 1; SELECT 2" is
        // refused.
        sqlite3_stmt* second = nullptr;
        const auto rest = static_cast<int>(sql.data() + sql.size() - tail);
        sqlite3_prepare_v2(db_, tail, rest, &second, nullptr);
        if (second != nullptr) {
            sqlite3_finalize(second);
            throw DatabaseError("More than one statement in: " + std::string(sql), SQLITE_MISUSE);
        }
        if (cache_.size() >= maxCachedStatements) {
            // This finalizes every cached statement. None is in use, because execute and select
            // finish theirs before they return.
            cache_.clear();
        }
        cached = cache_.emplace(std::string(sql), std::move(statement)).first;
    }
    sqlite3_stmt* stmt = cached->second->stmt;
    const int expected = sqlite3_bind_parameter_count(stmt);
    // SQLite itself would quietly treat a parameter without a value as NULL.
    if (expected != static_cast<int>(values.size())) {
        throw DatabaseError("Statement expects " + std::to_string(expected) + " values, got " +
                                std::to_string(values.size()),
                            SQLITE_RANGE);
    }
    for (int i = 0; i < expected; ++i) {
        const auto& value = values[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value)) {
            // SQLite numbers parameters from 1, the vector from 0.
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (const auto* n = std::get_if<std::int64_t>(&value)) {
            rc = sqlite3_bind_int64(stmt, i + 1, *n);
        } else if (const auto* d = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(stmt, i + 1, *d);
        } else {
            const auto& text = std::get<std::string>(value);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text need not
            // outlive this call.
            rc = sqlite3_bind_text64(stmt, i + 1, text.data(), text.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        }
        if (rc != SQLITE_OK) {
            // No StatementUse guards the statement yet, and it stays in the cache, so values bound
            // so far are dropped by hand.
            sqlite3_clear_bindings(stmt);
            fail();
        }
    }
    return *cached->second;
}

std::int64_t Database::execute(std::string_view sql, const DbValues& values) {
    sqlite3_stmt* stmt = prepare(sql, values).stmt;
    StatementUse use(stmt);
    // Compared after the run to see whether anything changed. The difference is not returned, as
    // it would also count rows changed by triggers and foreign key actions.
    const auto totalBefore = sqlite3_total_changes64(db_);
    int rc = SQLITE_ROW;
    // Rows are stepped over and dropped, so a statement that returns some still runs to its end.
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
    // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE, so a CREATE right after
    // an UPDATE would otherwise report that UPDATE's rows.
    return sqlite3_total_changes64(db_) == totalBefore ? 0 : sqlite3_changes64(db_);
}

DbRows Database::select(std::string_view sql, const DbValues& values) {
    sqlite3_stmt* stmt = prepare(sql, values).stmt;
    StatementUse use(stmt);
    DbRows rows;
    // All rows of one result share a single list of names, which stays alive as long as any of
    // them does.
    std::shared_ptr<std::vector<std::string>> columns;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const int count = sqlite3_column_count(stmt);
        if (!columns) {
            // Read per call: a schema change re-prepares the statement and may change the columns.
            columns = std::make_shared<std::vector<std::string>>();
            for (int i = 0; i < count; ++i) {
                columns->emplace_back(sqlite3_column_name(stmt, i));
            }
        }
        std::vector<DbValue> row;
        row.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            row.push_back(columnValue(stmt, i));
        }
        rows.emplace_back(columns, std::move(row));
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
    return rows;
}

// Copies through SQLite's backup interface, which reads from the open connection and so includes
// commits still in the log beside the file. A database already at the path is overwritten.
void Database::backupTo(const std::string& path) {
    sqlite3* copy = nullptr;
    const auto closeCopy = [&copy] { sqlite3_close(copy); };
    if (sqlite3_open_v2(path.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = copy ? sqlite3_errmsg(copy) : "out of memory";
        closeCopy();
        throw DatabaseError(message, SQLITE_CANTOPEN);
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    if (backup == nullptr) {
        const std::string message = sqlite3_errmsg(copy);
        closeCopy();
        throw DatabaseError(message, SQLITE_ERROR);
    }
    // -1 copies all pages in one step. The outcome is read from the copy's connection after
    // finishing, and before closing frees it.
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    const int code = sqlite3_errcode(copy);
    const std::string message = sqlite3_errmsg(copy);
    closeCopy();
    if (code != SQLITE_OK) {
        // A partial file must not stay, because backUpBeforeMigrating takes an existing file of
        // that name for a finished copy.
        std::remove(path.c_str());
        throw DatabaseError(message, code);
    }
}

void Database::begin(Mode mode) {
    if (depth_ == 0) {
        // A writer takes the write lock up front so that it never fails half-way on a lock held
        // by another connection; a reader's snapshot starts with its first read.
        execute(mode == Mode::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    } else {
        // The mode counts only at the outermost level. Savepoints can share one name, since SQLite
        // acts on the innermost match.
        execute("SAVEPOINT gw_nested");
    }
    // Counted only once the statement has succeeded, so a failed begin leaves the depth unchanged.
    ++depth_;
}

void Database::commit() {
    execute(depth_ == 1 ? "COMMIT" : "RELEASE gw_nested");
    // If the statement above throws, depth_ still names the open level and rollback() can undo it.
    --depth_;
}

void Database::rollback() noexcept {
    --depth_;
    if (depth_ == 0) {
        // SQLite may already have rolled back on its own (disk full, I/O error).
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } else {
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so it has to be released as
        // well.
        sqlite3_exec(db_, "ROLLBACK TO gw_nested; RELEASE gw_nested", nullptr, nullptr, nullptr);
    }
}

std::vector<std::string> quickCheck(const std::string& path, int maxProblems) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    const auto close = [&] {
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    };
    // Damage that stops the check itself (the schema's own page, say) is named like the rest.
    const auto failWith = [&](int rc) -> std::vector<std::string> {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        close();
        // Extended codes keep the basic code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
        // Other failures, such as a file that cannot be opened, are thrown.
        if ((code & 0xff) == SQLITE_CORRUPT)
            return {message};
        throw DatabaseError(message, code);
    };
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK)
        return failWith(SQLITE_NOMEM);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // A limit of 0 or less is raised to 1, so at least one problem can be named.
    const std::string sql = "PRAGMA quick_check(" + std::to_string(std::max(1, maxProblems)) + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return failWith(SQLITE_ERROR);
    std::vector<std::string> lines;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        lines.emplace_back(text ? text : "");
    }
    if (rc != SQLITE_DONE)
        return failWith(rc);
    close();
    // A healthy file gives the single row "ok", which becomes an empty list: no lines means no
    // problems.
    if (lines == std::vector<std::string>{"ok"})
        lines.clear();
    return lines;
}

std::vector<std::int64_t> recordedSchemaVersions(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    const auto close = [&] {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        sqlite3_close(db);
    };
    const auto fail = [&] {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
        close();
        throw DatabaseError(message, code);
    };
    // Each statement's first column as whole numbers.
    const auto column = [&](const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            fail();
        std::vector<std::int64_t> values;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            values.push_back(sqlite3_column_int64(stmt, 0));
        if (rc != SQLITE_DONE)
            fail();
        sqlite3_finalize(stmt);
        stmt = nullptr;
        return values;
    };
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        fail();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    std::vector<std::int64_t> versions;
    if (column("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = "
               "'schema_migrations'") != std::vector<std::int64_t>{0})
        versions = column("SELECT version FROM schema_migrations ORDER BY version");
    close();
    return versions;
}

} // namespace gw
