/*
 * Runs the SQLite wrapper against real files in temporary folders and checks what callers rely on:
 * exact change counts, typed rows, SQLite's own error text, and transactions that roll back on an
 * exception. The fixture opens a fresh file per test and creates a parent and a child table, so no
 * rows carry over between tests. Tests about opening or checking a file skip the fixture, because
 * they need a missing path or a file with damage in it. Where such a file exists beforehand, its
 * bytes are compared before and after, as neither a refused open nor a check may write to it.
 */
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "damaged_database.h"
#include "storage_fixture.h"

namespace gw {
namespace {

using testing::readBytes;
using testing::TempFolder;

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() : db(folder.file("test.db")) {
        // SQLite lets NULL into a primary key that is not an integer one, so id needs its own NOT
        // NULL; ErrorsCarrySqliteText relies on the message this gives.
        db.execute("CREATE TABLE parent (id TEXT PRIMARY KEY NOT NULL, n INTEGER, r REAL, t TEXT)");
        db.execute("CREATE TABLE child (id TEXT PRIMARY KEY, parent_id TEXT NOT NULL "
                   "REFERENCES parent(id))");
    }

    // The table name is joined into the SQL because SQLite can bind values but not identifiers.
    // COUNT(*) gives one row even for an empty table, so [0] is valid.
    std::int64_t count(const std::string& table) {
        return std::get<std::int64_t>(db.select("SELECT COUNT(*) AS n FROM " + table)[0].at("n"));
    }

    // folder must stay above db: members are built in this order, and db's path comes from folder.
    // Destruction runs in reverse, so the connection goes before the folder object does.
    TempFolder folder;
    Database db;
};

TEST_F(DatabaseTest, CreatesAMissingFile) {
    EXPECT_TRUE(std::filesystem::exists(folder.file("test.db")));
}

TEST(DatabaseOpen, FailsInAFolderThatDoesNotExist) {
    TempFolder folder;
    EXPECT_THROW(Database(folder.file("missing/sub/test.db")), DatabaseError);
}

TEST(DatabaseOpen, LeavesAFileThatIsNotADatabaseUntouched) {
    TempFolder folder;
    const auto path = folder.file("notes.db");
    const std::string content = "These are my notes, not a database.\n" + std::string(2000, 'x');
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Database opens it.
    std::ofstream(path, std::ios::binary) << content;

    try {
        Database db(path);
        FAIL() << "opened a text file as a database";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "file is not a database");
    }
    EXPECT_EQ(readBytes(path), content);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST_F(DatabaseTest, ForeignKeysAreEnforced) {
    try {
        // SQLite leaves foreign keys off per connection by default, so this insert fails only if
        // opening the Database switched them on.
        db.execute("INSERT INTO child (id, parent_id) VALUES ('c', 'nobody')");
        FAIL() << "inserted a dangling reference";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "FOREIGN KEY constraint failed");
    }
}

TEST_F(DatabaseTest, ExecuteReportsExactlyTheRowsThisStatementChanged) {
    EXPECT_EQ(db.execute("INSERT INTO parent (id, n) VALUES (?, ?)", {"a", std::int64_t{1}}), 1);
    EXPECT_EQ(db.execute("INSERT INTO parent (id, n) VALUES (?, ?)", {"b", std::int64_t{2}}), 1);
    EXPECT_EQ(db.execute("UPDATE parent SET n = n + 1"), 2);
    EXPECT_EQ(db.execute("UPDATE parent SET n = 0 WHERE id = ?", {"nobody"}), 0);
    // A statement that changes no rows must not repeat the count of the UPDATE before it.
    db.execute("UPDATE parent SET n = 5");
    // Both rows were just updated, so SQLite's own change counter still stands at 2 here; creating
    // a table does not reset it.
    EXPECT_EQ(db.execute("CREATE TABLE other (x)"), 0);
}

TEST_F(DatabaseTest, SelectGivesRowsKeyedByColumnNameWithTheirTypes) {
    db.execute("INSERT INTO parent (id, n, r, t) VALUES (?, ?, ?, ?)",
               {"a", std::int64_t{42}, 0.5, nullptr});
    // The text holds both kinds of quote and an SQL command. It must come back unchanged, and the
    // count at the end shows the table still there with two rows.
    db.execute("INSERT INTO parent (id, n, r, t) VALUES (?, ?, ?, ?)",
               {"b", nullptr, 2.0, "it's \"quoted\", O'Brien; DROP TABLE parent"});

    const auto rows = db.select("SELECT id, n, r, t AS text FROM parent ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].columns(), (std::vector<std::string>{"id", "n", "r", "text"}));
    EXPECT_EQ(rows[0].at("id"), DbValue{"a"});
    EXPECT_EQ(rows[0].at("n"), DbValue{std::int64_t{42}});
    EXPECT_EQ(rows[0].at("r"), DbValue{0.5});
    EXPECT_EQ(rows[0].at("text"), DbValue{nullptr});
    EXPECT_EQ(rows[1].at("n"), DbValue{nullptr});
    EXPECT_EQ(rows[1].at("text"), DbValue{"it's \"quoted\", O'Brien; DROP TABLE parent"});
    EXPECT_THROW(rows[0].at("missing"), std::out_of_range);
    EXPECT_EQ(count("parent"), 2);
}

TEST_F(DatabaseTest, ErrorsCarrySqliteText) {
    struct Case {
        const char* sql;
        DbValues values;
        const char* message;
    };
    const Case cases[] = {
        {"SELECT * FROM nope", {}, "no such table: nope"},
        {"INSERT INTO parent (id) VALUES (?)", {nullptr}, "NOT NULL constraint failed: parent.id"},
        {"SELEC 1", {}, "near \"SELEC\": syntax error"},
    };
    for (const auto& c : cases) {
        try {
            db.execute(c.sql, c.values);
            ADD_FAILURE() << c.sql;
        } catch (const DatabaseError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.sql;
        }
    }
}

TEST_F(DatabaseTest, RejectsMisuseInsteadOfIgnoringIt) {
    // A second statement would silently not run.
    EXPECT_THROW(db.execute("INSERT INTO parent (id) VALUES ('a'); DELETE FROM parent"),
                 DatabaseError);
    // Zero rows means the first statement did not run either: the whole text is refused before any
    // of it takes effect.
    EXPECT_EQ(count("parent"), 0);
    EXPECT_THROW(db.execute("INSERT INTO parent (id) VALUES (?)"), DatabaseError);
    EXPECT_THROW(db.execute("INSERT INTO parent (id) VALUES (?)", {"a", "b"}), DatabaseError);
    // Trailing whitespace and comments are not a second statement.
    EXPECT_EQ(db.execute("INSERT INTO parent (id) VALUES ('a');  -- done\n"), 1);
}

TEST_F(DatabaseTest, ACachedStatementSeesSchemaChanges) {
    db.execute("INSERT INTO parent (id) VALUES ('a')");
    EXPECT_EQ(db.select("SELECT * FROM parent")[0].columns().size(), 4u);
    db.execute("ALTER TABLE parent ADD COLUMN extra TEXT DEFAULT 'x'");
    // Same SQL text as before the ALTER, so a statement kept from the first call must pick up the
    // new column: 4 columns became 5, and the existing row reads the default.
    const auto rows = db.select("SELECT * FROM parent");
    EXPECT_EQ(rows[0].columns().size(), 5u);
    EXPECT_EQ(rows[0].at("extra"), DbValue{"x"});
}

TEST_F(DatabaseTest, AFailedStatementDoesNotBreakTheNextUseOfIt) {
    const char* insert = "INSERT INTO parent (id) VALUES (?)";
    db.execute(insert, {"a"});
    // The duplicate key makes the statement fail while running. SQLite wants a statement reset
    // before new values are bound, so without that the next call, with a valid id, would fail too.
    EXPECT_THROW(db.execute(insert, {"a"}), DatabaseError);
    EXPECT_EQ(db.execute(insert, {"b"}), 1);
}

TEST_F(DatabaseTest, TransactionCommitsAllOrNothing) {
    const auto result = db.transaction([&] {
        db.execute("INSERT INTO parent (id) VALUES ('a')");
        return 7;
    });
    EXPECT_EQ(result, 7);

    // 'b' is inserted before the duplicate 'a' throws, so a count of 1 shows that 'b' was rolled
    // back.
    EXPECT_THROW(db.transaction([&] {
        db.execute("INSERT INTO parent (id) VALUES ('b')");
        db.execute("INSERT INTO parent (id) VALUES ('a')"); // duplicate key
    }),
                 DatabaseError);
    EXPECT_EQ(count("parent"), 1);
    EXPECT_FALSE(db.inTransaction());

    // Rollback must not depend on the exception's type, and the caller gets the original exception
    // type back.
    EXPECT_THROW(db.transaction([&] {
        db.execute("INSERT INTO parent (id) VALUES ('c')");
        throw std::runtime_error("not a database error");
    }),
                 std::runtime_error);
    EXPECT_EQ(count("parent"), 1);
}

TEST_F(DatabaseTest, NestedTransactionRollsBackOnlyItsOwnPart) {
    // SQLite refuses BEGIN inside an open transaction, so an inner call has to mark a point of its
    // own to go back to. The inner exception is caught inside the outer callback; if it escaped,
    // 'outer' would be undone as well.
    db.transaction([&] {
        db.execute("INSERT INTO parent (id) VALUES ('outer')");
        try {
            db.transaction([&] {
                db.execute("INSERT INTO parent (id) VALUES ('inner')");
                throw std::runtime_error("inner fails");
            });
        } catch (const std::runtime_error&) {
        }
        db.transaction([&] { db.execute("INSERT INTO parent (id) VALUES ('second')"); });
    });
    const auto rows = db.select("SELECT id FROM parent ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("id"), DbValue{"outer"});
    EXPECT_EQ(rows[1].at("id"), DbValue{"second"});

    // An inner part that committed is still undone when the outer one fails.
    EXPECT_THROW(db.transaction([&] {
        db.transaction([&] { db.execute("INSERT INTO parent (id) VALUES ('kept?')"); });
        throw std::runtime_error("outer fails");
    }),
                 std::runtime_error);
    EXPECT_EQ(count("parent"), 2);
}

TEST_F(DatabaseTest, ChangesAreVisibleToAnotherConnectionOnlyAfterCommit) {
    Database other(folder.file("test.db"));
    const auto otherCount = [&] {
        return std::get<std::int64_t>(other.select("SELECT COUNT(*) AS n FROM parent")[0].at("n"));
    };
    db.transaction([&] {
        db.execute("INSERT INTO parent (id) VALUES ('a')");
        db.execute("INSERT INTO parent (id) VALUES ('b')");
        // The other connection reads while the writes are pending. In SQLite's rollback-journal
        // mode a read left open there would block the commit that follows, so select() has to
        // finish its statement before it returns.
        EXPECT_EQ(otherCount(), 0);
    });
    EXPECT_EQ(otherCount(), 2);
}

TEST(QuickCheck, NamesTheDamageItFindsAndWritesNothing) {
    struct Case {
        const char* file;
        // Makes the file; returns what the problems must mention, empty when it is sound.
        std::string (*make)(const std::string& path);
        // False when quickCheck must throw because the file is no database at all; damage inside a
        // database comes back as a list of problems instead.
        bool readable;
    };
    const Case cases[] = {
        {"sound",
         [](const std::string& path) {
             testing::writeSmallDatabase(path);
             return std::string();
         },
         true},
        {"a damaged page",
         [](const std::string& path) {
             testing::writeSmallDatabase(path);
             return "Page " + std::to_string(testing::damageAPage(path)) + ":";
         },
         true},
        {"a damaged list of tables",
         [](const std::string& path) {
             testing::writeSmallDatabase(path);
             testing::damageAPage(path, true);
             return std::string("malformed");
         },
         true},
        {"not a database",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << std::string(8192, 'x');
             return std::string();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        const auto path = folder.file("checked.db");
        const std::string named = c.make(path);
        const std::string before = readBytes(path);
        if (!c.readable) {
            EXPECT_THROW(quickCheck(path, 5), DatabaseError);
        } else {
            const auto problems = quickCheck(path, 2);
            EXPECT_LE(problems.size(), 2u);
            // Problems are reported exactly when damage was made. The first one must name it, and
            // the limit of 2 passed above caps the list.
            EXPECT_EQ(problems.empty(), named.empty());
            if (!problems.empty()) {
                EXPECT_NE(problems.front().find(named), std::string::npos) << problems.front();
            }
        }
        EXPECT_EQ(readBytes(path), before);
    }
}

} // namespace
} // namespace gw
