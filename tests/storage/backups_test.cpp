#include "storage/backups.h"

#include "storage/utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage_fixture.h"

namespace gw::testing {
namespace {

// A database written at schema version 1, copied into a folder of its own.
class BackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("gladwhirl.db");
        std::filesystem::copy_file(fixturePath("gladwhirl-v1.db"), path);
    }

    // value() throws when no copy was made, so a migration must still be waiting on `db`.
    std::string copyAt(Database& db, std::int64_t ms) {
        return backUpBeforeMigrating(db, path, builtInMigrations(), [ms] { return ms; }).value();
    }

    TempFolder folder;
    std::string path;
};

TEST_F(BackupsTest, ACopyOfTheOldFileComesFirstAndStaysAsItWas) {
    Database db(path);
    const std::string copy = copyAt(db, kStartMs);
    EXPECT_EQ(std::filesystem::path(copy).parent_path(), std::filesystem::path(path).parent_path());
    EXPECT_TRUE(std::filesystem::path(copy).filename().string().starts_with("gladwhirl-backup-"));

    // Versions 2 and 3 go into the live file only; the copy keeps its single migration row and its
    // four tasks.
    EXPECT_EQ(applyMigrations(db), (std::vector<int>{2, 3}));
    Database old(copy);
    EXPECT_EQ(old.select("SELECT version FROM schema_migrations").size(), 1u);
    EXPECT_EQ(old.select("SELECT * FROM tasks").size(), 4u);
    // Up to date now: nothing waits, so nothing is copied.
    EXPECT_FALSE(backUpBeforeMigrating(db, path));
}

TEST_F(BackupsTest, OnlyTheNewestThreeAreKept) {
    Database db(path);
    std::vector<std::string> made;
    for (int hour = 0; hour < 5; ++hour) {
        // Nothing migrates the database in this test, so each of the five calls still has a reason
        // to copy. The two oldest copies must be gone afterwards.
        made.push_back(copyAt(db, kStartMs + hour * 3'600'000));
    }
    EXPECT_EQ(backupsOf(path), (std::vector<std::string>{made[2], made[3], made[4]}));
}

TEST_F(BackupsTest, AFreshDatabaseIsNotCopied) {
    Database fresh(folder.file("fresh.db"));
    // Migrations are waiting here as well, but a database without a schema has nothing worth
    // keeping.
    EXPECT_FALSE(backUpBeforeMigrating(fresh, folder.file("fresh.db")));
    applyMigrations(fresh);
    EXPECT_TRUE(backupsOf(folder.file("fresh.db")).empty());
}

// Paths arrive as UTF-8, and user folders carry the user's name in any script: the copy is made
// and found beside the file, not in a folder read in another code page.
TEST_F(BackupsTest, FoldersNamedInAnyScriptKeepTheirCopiesBeside) {
    for (const std::string name : {"Zo\u00eb", "\u0141ucja", "\u5c71\u7530", "plain"}) {
        const std::filesystem::path place = folder.path() / utf8Path(name);
        std::filesystem::create_directories(place);
        std::filesystem::copy_file(fixturePath("gladwhirl-v1.db"), place / "gladwhirl.db");
        const std::string database = utf8Text(place / "gladwhirl.db");
        Database db(database);

        const auto copy =
            backUpBeforeMigrating(db, database, builtInMigrations(), [] { return kStartMs; });
        ASSERT_TRUE(copy) << name;
        EXPECT_TRUE(std::filesystem::exists(utf8Path(*copy))) << name;
        EXPECT_EQ(utf8Path(*copy).parent_path(), place) << name;
        EXPECT_EQ(backupsOf(database), std::vector<std::string>{*copy}) << name;
    }
}

} // namespace
} // namespace gw::testing
