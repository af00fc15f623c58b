#include "desktop/startup.h"

#include "core/texts.h"

#include <gtest/gtest.h>

#include "../storage/damaged_database.h"
#include "../storage/storage_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <filesystem>
#include <future>
#include <thread>

namespace gw {
namespace {

using testing::readBytes;
using testing::TempFolder;

bool contains(const QString& text, const std::string& part) {
    return text.contains(QString::fromStdString(part));
}

// Lets queued results arrive until start-up leaves "loading".
void settle(Startup& startup) {
    // After ten seconds the loop gives up; the state is then still "loading", so the caller's
    // expectation fails instead of the test hanging.
    QDeadlineTimer deadline(10'000);
    while (startup.state() == QLatin1String("loading") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class StartupTest : public ::testing::Test {
protected:
    // The returned step holds the fixture's pointer, so a Startup given it must not outlive the
    // test object.
    Startup::ReadyStep countReady() {
        return [this](Database&) { ++readySteps; };
    }

    TempFolder folder;
    const std::string path = folder.file("gladwhirl.db");
    int readySteps = 0;
};

TEST_F(StartupTest, ADamagedPageStopsStartUpBeforeAnythingWritesAndPointsToTheCopy) {
    testing::writeSmallDatabase(path);
    const std::string copy = folder.file("gladwhirl-backup-2026-12-01-090000.db");
    std::filesystem::copy_file(path, copy);
    const auto page = testing::damageAPage(path);
    const std::string before = readBytes(path);

    Startup startup(QString::fromStdString(path), countReady());
    startup.begin();
    settle(startup);

    EXPECT_EQ(startup.state(), QStringLiteral("failed"));
    EXPECT_TRUE(contains(startup.errorText(), t("app.damaged")))
        << startup.errorText().toStdString();
    EXPECT_TRUE(contains(startup.errorText(), "Page " + std::to_string(page) + ":"));
    EXPECT_TRUE(contains(startup.errorText(), t("app.backupAt", {{"path", copy}})));
    EXPECT_EQ(readySteps, 0);
    EXPECT_EQ(startup.database(), nullptr);
    EXPECT_EQ(readBytes(path), before);

    // Put back from the copy, the file passes the check that Reload runs again. Removed first:
    // the MinGW C++ library refuses to copy over an existing file whatever the options say.
    std::filesystem::remove(path);
    std::filesystem::copy_file(copy, path);
    startup.reload();
    settle(startup);
    EXPECT_EQ(startup.state(), QStringLiteral("ready")) << startup.errorText().toStdString();
    EXPECT_EQ(readySteps, 1);
}

// A file from a newer build is opened for nothing: it stays byte for byte as it was, and the
// error screen says why and names the file.
TEST_F(StartupTest, AFileFromANewerVersionIsLeftAsItWasAndNamed) {
    testing::writeSmallDatabase(path);
    {
        Database db(path);
        db.execute("INSERT INTO schema_migrations (version, name, applied_at) VALUES (99, "
                   "'from_the_future', 0)");
        db.select("PRAGMA journal_mode = DELETE");
    }
    const std::string before = readBytes(path);

    Startup startup(QString::fromStdString(path), countReady());
    startup.begin();
    settle(startup);

    EXPECT_EQ(startup.state(), QStringLiteral("failed"));
    EXPECT_TRUE(contains(startup.errorText(), t("app.newerFile", {{"path", path}})))
        << startup.errorText().toStdString();
    EXPECT_EQ(readySteps, 0);
    EXPECT_EQ(startup.database(), nullptr);
    EXPECT_EQ(readBytes(path), before);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;

    // Reload asks again and still leaves it alone.
    startup.reload();
    settle(startup);
    EXPECT_EQ(startup.state(), QStringLiteral("failed"));
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(StartupTest, ASoundFileAndAFirstStartOpen) {
    const struct {
        const char* file;
        bool exists;
    } cases[] = {{"sound", true}, {"not there yet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case begins without a file. In the second one start-up has to create the database
        // itself, and the query on schema_migrations shows that its tables are there too.
        std::filesystem::remove(path);
        if (c.exists)
            testing::writeSmallDatabase(path);
        readySteps = 0;

        Startup startup(QString::fromStdString(path), countReady());
        startup.begin();
        settle(startup);
        EXPECT_EQ(startup.state(), QStringLiteral("ready")) << startup.errorText().toStdString();
        EXPECT_EQ(readySteps, 1);
        ASSERT_NE(startup.database(), nullptr);
        EXPECT_FALSE(startup.database()->select("SELECT * FROM schema_migrations").empty());
    }
}

// The check reads on a thread of its own; the window's thread carries on, and nothing opens the
// file for writing until the check has passed.
TEST_F(StartupTest, TheCheckRunsBesideTheWindowsThreadAndHoldsOpeningBack) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> checkedOn;
    Startup startup(QString::fromStdString(path), countReady(), nullptr,
                    [&](const std::string& checked) {
                        // A promise takes a value only once, so this check serves a single run; a
                        // reload() in this test would make set_value throw.
                        checkedOn.set_value(std::this_thread::get_id());
                        released.wait();
                        return DatabaseCheck::quickCheckOf(checked);
                    });
    // This waits for the check to begin although begin() has not been called yet, so constructing
    // the Startup already launches it.
    EXPECT_NE(checkedOn.get_future().get(), std::this_thread::get_id());

    startup.begin();
    QCoreApplication::processEvents();
    EXPECT_EQ(startup.state(), QStringLiteral("loading"));
    EXPECT_EQ(readySteps, 0);
    // Opening the database would create the file, so its absence shows that opening is still held
    // back.
    EXPECT_FALSE(std::filesystem::exists(path));

    release.set_value();
    settle(startup);
    EXPECT_EQ(startup.state(), QStringLiteral("ready"));
    EXPECT_EQ(readySteps, 1);
}

} // namespace
} // namespace gw
