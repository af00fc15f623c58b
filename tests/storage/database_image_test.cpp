#include "storage/database.h"

#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace gw {
namespace {

using testing::TempFolder;

std::int64_t rowsIn(Database& db) {
    return std::get<std::int64_t>(db.select("SELECT COUNT(*) AS n FROM note")[0].at("n"));
}

std::vector<unsigned char> imageWithNotes(int notes) {
    Database db(":memory:");
    db.execute("CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    for (int i = 0; i < notes; ++i)
        db.execute("INSERT INTO note (text) VALUES (?)", {std::string(100, 'a' + i % 26)});
    return db.image();
}

TEST(DatabaseImage, ACopyOpensWithEveryRowInAnotherConnection) {
    const std::vector<unsigned char> image = imageWithNotes(500);
    Database copy(":memory:");
    copy.loadImage(image);
    EXPECT_EQ(rowsIn(copy), 500);
    copy.execute("INSERT INTO note (text) VALUES ('more')");
    EXPECT_EQ(rowsIn(copy), 501);
    Database again(":memory:");
    again.loadImage(copy.image());
    EXPECT_EQ(rowsIn(again), 501);
}

TEST(DatabaseImage, AnEmptyDatabaseHasAnEmptyImage) {
    Database db(":memory:");
    EXPECT_TRUE(db.image().empty());
    Database copy(":memory:");
    copy.loadImage({});
    EXPECT_TRUE(copy.select("SELECT name FROM sqlite_master").empty());
}

TEST(DatabaseImage, BytesThatAreNotADatabaseLeaveTheOldOneInPlace) {
    Database db(":memory:");
    db.loadImage(imageWithNotes(3));
    const std::vector<std::vector<unsigned char>> cases = {
        std::vector<unsigned char>(4096, 'x'),
        {'S', 'Q', 'L', 'i', 't', 'e'},
    };
    for (const auto& bytes : cases) {
        EXPECT_THROW(db.loadImage(bytes), DatabaseError);
        EXPECT_EQ(rowsIn(db), 3);
    }
}

// The desktop keeps its file in write-ahead mode; a copy of such a file opens in memory too.
TEST(DatabaseImage, ACopyOfAWriteAheadFileOpensInMemory) {
    TempFolder folder;
    Database file(folder.file("wal.db"));
    file.execute("CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    file.execute("INSERT INTO note (text) VALUES ('kept')");
    Database copy(":memory:");
    copy.loadImage(file.image());
    EXPECT_EQ(rowsIn(copy), 1);
}

TEST(DatabaseAfterWrite, CalledOncePerTransactionThatWrote) {
    Database db(":memory:");
    db.execute("CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    int calls = 0;
    db.setAfterWrite([&calls] { ++calls; });
    db.select("SELECT * FROM note");
    db.readTransaction([&] { db.select("SELECT * FROM note"); });
    EXPECT_EQ(calls, 0);
    db.transaction([&] {
        for (int i = 0; i < 3; ++i)
            db.execute("INSERT INTO note (text) VALUES ('x')");
    });
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(db.transaction([&] {
        db.execute("INSERT INTO note (text) VALUES ('y')");
        throw std::runtime_error("changed my mind");
    }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    db.execute("INSERT INTO note (text) VALUES ('z')");
    EXPECT_EQ(calls, 2);
    db.setAfterWrite({});
    db.execute("INSERT INTO note (text) VALUES ('w')");
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace gw
