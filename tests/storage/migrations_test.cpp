#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace gw {
namespace {

using testing::TempFolder;

// A fixed time lets the applied_at check compare an exact value.
constexpr std::int64_t kAppliedAt = 1'700'000'000'000;
const Clock fixedClock = [] { return kAppliedAt; };

// Names starting with sqlite_ are left out because SQLite adds its own, such as the
// sqlite_autoindex_ entries behind a TEXT primary key. A set makes the comparison independent of
// creation order.
std::set<std::string> schemaNames(Database& db, const char* type) {
    std::set<std::string> names;
    for (const auto& row : db.select("SELECT name FROM sqlite_master WHERE type = ? AND name NOT "
                                     "LIKE 'sqlite_%'",
                                     {type})) {
        names.insert(std::get<std::string>(row.at("name")));
    }
    return names;
}

std::vector<std::string> columnsOf(Database& db, const std::string& table) {
    std::vector<std::string> columns;
    for (const auto& row : db.select("SELECT name FROM pragma_table_info(?)", {table})) {
        columns.push_back(std::get<std::string>(row.at("name")));
    }
    return columns;
}

std::vector<std::pair<std::int64_t, std::string>> versionRows(Database& db) {
    std::vector<std::pair<std::int64_t, std::string>> rows;
    for (const auto& row : db.select("SELECT version, name FROM schema_migrations ORDER BY "
                                     "version")) {
        rows.emplace_back(std::get<std::int64_t>(row.at("version")),
                          std::get<std::string>(row.at("name")));
    }
    return rows;
}

// Every table and index as SQLite keeps its definition.
std::string schemaText(Database& db) {
    std::string text;
    for (const auto& row : db.select("SELECT sql FROM sqlite_master ORDER BY name")) {
        if (const auto* sql = std::get_if<std::string>(&row.at("sql")))
            text += *sql + "\n";
    }
    return text;
}

// Version n sits at index n - 1, so this needs the built-in list to run 1, 2, 3 in order without
// gaps. builtIn(1) reads index 0; version 0 would wrap to a huge index and at() would throw.
const Migration& builtIn(int version) {
    return builtInMigrations().at(static_cast<std::size_t>(version - 1));
}

class MigrationsTest : public ::testing::Test {
protected:
    TempFolder folder;
    Database db{folder.file("gladwhirl.db")};
};

TEST_F(MigrationsTest, AnEmptyDatabaseGetsTheWholeSchema) {
    EXPECT_EQ(applyMigrations(db, builtInMigrations(), fixedClock), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(
        schemaNames(db, "table"),
        (std::set<std::string>{"projects", "tasks", "habits", "day_plans", "blocks", "habit_logs",
                               "parking_items", "events", "settings", "schema_migrations"}));
    EXPECT_EQ(schemaNames(db, "index"),
              (std::set<std::string>{"idx_tasks_project", "idx_day_plans_date", "idx_blocks_plan",
                                     "idx_habit_logs_day", "idx_events_time", "idx_settings_key",
                                     "idx_habit_logs_date", "idx_blocks_status"}));
    EXPECT_EQ(versionRows(db),
              (std::vector<std::pair<std::int64_t, std::string>>{{1, "initial_schema"},
                                                                 {2, "sessions_and_one_off_tasks"},
                                                                 {3, "history_indexes"}}));
    EXPECT_EQ(db.select("SELECT applied_at FROM schema_migrations")[0].at("applied_at"),
              DbValue{kAppliedAt});

    EXPECT_EQ(columnsOf(db, "tasks"),
              (std::vector<std::string>{"id", "created_at", "updated_at", "deleted_at",
                                        "project_id", "title", "done", "done_at", "urgency",
                                        "due_date", "size", "sort_order"}));
    EXPECT_EQ(columnsOf(db, "blocks").back(), "task_id");
    EXPECT_EQ(columnsOf(db, "day_plans"),
              (std::vector<std::string>{"id", "created_at", "updated_at", "deleted_at", "date",
                                        "energy_level", "focus_project_ids", "reflection",
                                        "session_started_at", "session_minutes"}));
}

TEST_F(MigrationsTest, ASecondRunAppliesNothing) {
    applyMigrations(db);
    // The second run must find all three versions recorded; three rows afterwards show that none
    // was recorded twice.
    EXPECT_TRUE(applyMigrations(db).empty());
    EXPECT_EQ(versionRows(db).size(), 3u);
}

TEST_F(MigrationsTest, AListOutOfOrderIsAppliedAscending) {
    // In the order given, version 3 would alter table a before version 1 creates it, and fail. The
    // column order x, b, c also shows that 2 ran before 3.
    const std::vector<Migration> list{
        {3, "third", {"ALTER TABLE a ADD COLUMN c TEXT"}},
        {1, "first", {"CREATE TABLE a (x)"}},
        {2, "second", {"ALTER TABLE a ADD COLUMN b TEXT"}},
    };
    EXPECT_EQ(applyMigrations(db, list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(columnsOf(db, "a"), (std::vector<std::string>{"x", "b", "c"}));
}

TEST_F(MigrationsTest, AFailingMigrationLeavesNothingOfItselfBehind) {
    // Migration 2 creates b, then fails on a, which migration 1 made, and does not reach c. Since
    // a migration stands or falls by itself, a stays, b is rolled back, and version 3 is not
    // tried, leaving one version row.
    const std::vector<Migration> list{
        {1, "first", {"CREATE TABLE a (x)"}},
        {2, "broken", {"CREATE TABLE b (x)", "CREATE TABLE a (y)", "CREATE TABLE c (x)"}},
        {3, "never", {"CREATE TABLE d (x)"}},
    };
    try {
        applyMigrations(db, list);
        FAIL() << "the broken migration passed";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "table a already exists");
    }
    EXPECT_EQ(schemaNames(db, "table"), (std::set<std::string>{"a", "schema_migrations"}));
    EXPECT_EQ(versionRows(db).size(), 1u);
    EXPECT_FALSE(db.inTransaction());
}

// A version no migration here has came from a newer build: nothing is applied to its tables.
TEST_F(MigrationsTest, AFileFromANewerVersionIsRefusedBeforeAnythingRuns) {
    applyMigrations(db, {builtIn(1)});
    db.execute("INSERT INTO schema_migrations (version, name, applied_at) VALUES (7, 'later', 0)");
    EXPECT_EQ(unknownSchemaVersions({1, 7}), std::vector<std::int64_t>{7});
    EXPECT_TRUE(unknownSchemaVersions({1, 2, 3}).empty());

    const std::string before = schemaText(db);
    EXPECT_THROW(applyMigrations(db), std::runtime_error);
    EXPECT_EQ(schemaText(db), before);
    EXPECT_EQ(versionRows(db).size(), 2u);
}

// Migration 2 rebuilds tasks; a failure after the old table was dropped must not lose it.
TEST_F(MigrationsTest, MigrationTwoFailingHalfWayKeepsTheOldTasks) {
    applyMigrations(db, {builtIn(1)});
    db.execute("INSERT INTO projects (id, created_at, updated_at, name, colour) "
               "VALUES ('p', 1, 1, 'P', '#000000')");
    db.execute("INSERT INTO tasks (id, created_at, updated_at, project_id, title) "
               "VALUES ('t', 1, 1, 'p', 'Keep me')");
    // Statement 6 (ADD COLUMN task_id) fails after tasks was dropped and rebuilt.
    db.execute("ALTER TABLE blocks ADD COLUMN task_id TEXT");

    EXPECT_THROW(applyMigrations(db), DatabaseError);

    // The current table has 12 columns; 8 is the old shape without done_at, urgency, due_date and
    // size.
    EXPECT_EQ(columnsOf(db, "tasks").size(), 8u);
    EXPECT_FALSE(schemaNames(db, "table").contains("tasks_v2"));
    // Dropping a table drops its indexes with it, so finding this one shows that the drop itself
    // was undone.
    EXPECT_TRUE(schemaNames(db, "index").contains("idx_tasks_project"));
    EXPECT_EQ(db.select("SELECT title FROM tasks")[0].at("title"), DbValue{"Keep me"});
    EXPECT_EQ(versionRows(db).size(), 1u);
}

TEST_F(MigrationsTest, VersionOneDataSurvivesMigrationTwo) {
    applyMigrations(db, {builtIn(1)});
    db.execute("INSERT INTO projects (id, created_at, updated_at, name, colour) "
               "VALUES ('p', 1, 1, 'P', '#000000')");
    db.execute("INSERT INTO day_plans (id, created_at, updated_at, date, energy_level) "
               "VALUES ('d', 1, 1, '2024-01-01', 'low')");
    db.execute("INSERT INTO blocks (id, created_at, updated_at, day_plan_id, kind, planned_start, "
               "planned_minutes) VALUES ('b', 1, 1, 'd', 'work', 0, 25)");
    const char* oneOff = "INSERT INTO tasks (id, created_at, updated_at, project_id, title) "
                         "VALUES ('one-off', 5, 5, NULL, 'No project')";
    // Version 1 demands a project for a task. The same insert runs again after the upgrade and
    // must then succeed, which shows that the constraint was lifted.
    EXPECT_THROW(db.execute(oneOff), DatabaseError);

    EXPECT_EQ(applyMigrations(db), (std::vector<int>{2, 3}));

    EXPECT_EQ(db.execute(oneOff), 1);
    const auto block = db.select("SELECT task_id FROM blocks")[0];
    EXPECT_EQ(block.at("task_id"), DbValue{nullptr});
    const auto plan = db.select("SELECT session_started_at, session_minutes FROM day_plans")[0];
    EXPECT_EQ(plan.at("session_started_at"), DbValue{nullptr});
    EXPECT_EQ(plan.at("session_minutes"), DbValue{nullptr});
}

// A database file written at schema version 1, kept as it was shipped.
TEST_F(MigrationsTest, TheVersionOneFixtureKeepsEveryTaskRow) {
    TempFolder copyFolder;
    const auto path = copyFolder.file("gladwhirl.db");
    // Migrating changes the file, so the test works on a copy and the fixture stays at version 1.
    std::filesystem::copy_file(testing::fixturePath("gladwhirl-v1.db"), path);
    Database old(path);
    const auto before = old.select("SELECT * FROM tasks ORDER BY id");
    ASSERT_EQ(before.size(), 4u);

    EXPECT_EQ(applyMigrations(old), (std::vector<int>{2, 3}));

    const auto after = old.select("SELECT * FROM tasks ORDER BY id");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Walks the old columns by name, so columns the rebuild added or moved do not disturb the
        // comparison. The checks after it cover the four new ones: no dates, and the defaults soon
        // and quick.
        for (const auto& column : before[i].columns()) {
            EXPECT_EQ(after[i].at(column), before[i].at(column)) << column;
        }
        EXPECT_EQ(after[i].at("done_at"), DbValue{nullptr});
        EXPECT_EQ(after[i].at("urgency"), DbValue{"soon"});
        EXPECT_EQ(after[i].at("due_date"), DbValue{nullptr});
        EXPECT_EQ(after[i].at("size"), DbValue{"quick"});
    }
    // Two of the four rows are soft-deleted; the rebuild has to copy those as well, not just the
    // live ones.
    EXPECT_EQ(old.select("SELECT COUNT(*) AS n FROM tasks WHERE deleted_at IS NOT NULL")[0].at("n"),
              DbValue{std::int64_t{2}});
    EXPECT_EQ(old.select("SELECT task_id FROM blocks")[0].at("task_id"), DbValue{nullptr});
}

class UniqueIndexTest : public ::testing::Test {
protected:
    UniqueIndexTest() {
        applyMigrations(db);
        db.execute("INSERT INTO habits (id, created_at, updated_at, name, type, default_minutes) "
                   "VALUES ('h', 1, 1, 'Walk', 'floating', 10)");
    }

    TempFolder folder;
    Database db{folder.file("gladwhirl.db")};
};

TEST_F(UniqueIndexTest, OneLiveRowPerKey) {
    struct Case {
        const char* name;
        const char* insert; // takes the id
        // Whether soft-deleting a row makes its key available to a new row. For day plans and
        // habit logs it does; a setting keeps its key, so saving it again has to revive the old
        // row.
        bool softDeletedFrees;
    };
    const Case cases[] = {
        {"day plan per date",
         "INSERT INTO day_plans (id, created_at, updated_at, date, energy_level) "
         "VALUES (?, 1, 1, '2024-05-01', 'low')",
         true},
        {"habit log per habit and day",
         "INSERT INTO habit_logs (id, created_at, updated_at, habit_id, date, result) "
         "VALUES (?, 1, 1, 'h', '2024-05-01', 'full')",
         true},
        {"settings key",
         "INSERT INTO settings (id, created_at, updated_at, key, value) "
         "VALUES (?, 1, 1, 'theme', '\"dark\"')",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(c.insert, {"first"});
        EXPECT_THROW(db.execute(c.insert, {"second"}), DatabaseError);
        // Updating all three tables spares a table name per case; where no row has the id 'first',
        // nothing changes.
        for (const char* table : {"day_plans", "habit_logs", "settings"}) {
            db.execute(std::string("UPDATE ") + table + " SET deleted_at = 2 WHERE id = 'first'");
        }
        if (c.softDeletedFrees) {
            EXPECT_EQ(db.execute(c.insert, {"second"}), 1);
        } else {
            EXPECT_THROW(db.execute(c.insert, {"second"}), DatabaseError);
        }
    }
}

} // namespace
} // namespace gw
