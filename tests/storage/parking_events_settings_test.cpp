/*
 * Covers the parking, event and settings repositories together, using the shared fixture's
 * database, adjustable clock and repositories. Rows go in through the repositories, while direct
 * SQL soft-deletes some of them, inspects stored text or installs a trigger. That reaches states
 * and details the repository calls used here do not show.
 */
#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace gw {
namespace {

class SmallRepositoriesTest : public testing::StorageTest {};

TEST_F(SmallRepositoriesTest, ParkingListsNewestFirstByStatus) {
    const auto first = repos.parking.create("Buy stamps");
    // Moving the clock gives the items different creation times, so newest-first has one right
    // answer.
    advance(1);
    const auto tagged = repos.parking.create("Idea for chapter 3", "p1");
    advance(1);
    const auto dismissed = repos.parking.create("Check the weather");
    advance(1);
    const auto removed = repos.parking.create("Gone");
    repos.parking.update(dismissed.id, {{"status", "dismissed"}});
    repos.parking.remove(removed.id);

    EXPECT_EQ(tagged.projectId, "p1");
    EXPECT_EQ(tagged.status, "open");
    const auto open = repos.parking.list("open");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], tagged);
    EXPECT_EQ(open[1], first);
    // The dismissed item still counts here; only the removed one is gone.
    EXPECT_EQ(repos.parking.list().size(), 3u);
    EXPECT_EQ(repos.parking.countOpen(), 2);
}

TEST_F(SmallRepositoriesTest, EventsAreListedHalfOpenByTime) {
    const auto stamped =
        repos.events.append("day_closed", {{"date", "2024-03-15"}, {"projectId", nullptr}}, 500);
    EXPECT_EQ(stamped.timestamp, 500);
    const auto now = repos.events.append("task_done");
    EXPECT_EQ(now.timestamp, clock);
    EXPECT_EQ(now.payload, EventPayload::object());
    repos.events.append("block_extended", {{"minutes", 15}}, 1000);
    // 999 lies inside the range asked for below, so only the soft delete keeps this event out. 500
    // is included and 1000 is not, which leaves just the first event.
    repos.events.append("parking_captured", {{"tagged", false}}, 999);
    db.execute("UPDATE events SET deleted_at = 1 WHERE type = 'parking_captured'");

    const auto between = repos.events.listBetween(500, 1000);
    ASSERT_EQ(between.size(), 1u);
    EXPECT_EQ(between[0], stamped);
    const auto all = repos.events.listAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].type, "block_extended");
    EXPECT_EQ(all[1].payload, (EventPayload{{"minutes", 15}}));
    EXPECT_EQ(all[2].id, now.id);
}

TEST_F(SmallRepositoriesTest, SettingsSaveUpdatesOrInserts) {
    repos.settings.set("theme", "dark");
    repos.settings.set("extendMinutes", 10);
    repos.settings.set("theme", "light");
    repos.settings.setMany({{"soundsEnabled", false}, {"featureFlags", {{"mascot", true}}}});

    EXPECT_EQ(repos.settings.getAll(), (SettingsValues{{"theme", "light"},
                                                       {"extendMinutes", 10},
                                                       {"soundsEnabled", false},
                                                       {"featureFlags", {{"mascot", true}}}}));
    // Values are stored as JSON text, so a string keeps its quotes in the column.
    EXPECT_EQ(db.select("SELECT value FROM settings WHERE key = 'theme'")[0].at("value"),
              DbValue{"\"light\""});
    EXPECT_EQ(db.select("SELECT COUNT(*) AS n FROM settings")[0].at("n"), DbValue{std::int64_t{4}});
}

// A stray byte in a text setting must not make the save fail; it is stored as U+FFFD.
TEST_F(SmallRepositoriesTest, SettingsSaveTextThatIsNotValidUtf8) {
    // nlohmann's dump() throws on invalid UTF-8 unless told to replace it, which would turn one
    // bad byte into a failed save.
    EXPECT_NO_THROW(repos.settings.set("hotkeyCapture", std::string("Ctrl+\xff")));
    EXPECT_EQ(repos.settings.getAll().at("hotkeyCapture"), "Ctrl+\xef\xbf\xbd");
}

TEST_F(SmallRepositoriesTest, SavingASoftDeletedSettingRevivesItsRow) {
    repos.settings.set("theme", "dark");
    db.execute("UPDATE settings SET deleted_at = 1 WHERE key = 'theme'");
    EXPECT_TRUE(repos.settings.getAll().empty());

    advance(1000);
    repos.settings.set("theme", "light");
    const auto rows = db.select("SELECT id, deleted_at, updated_at FROM settings");
    ASSERT_EQ(rows.size(), 1u);
    // The key stays taken after a soft delete, so a second row would break the unique index; the
    // old id shows that the row was reused.
    EXPECT_EQ(rows[0].at("id"), DbValue{"id-1"});
    EXPECT_EQ(rows[0].at("deleted_at"), DbValue{nullptr});
    EXPECT_EQ(rows[0].at("updated_at"), DbValue{clock});
    EXPECT_EQ(repos.settings.getAll().at("theme"), "light");
}

TEST_F(SmallRepositoriesTest, SetManyIsAllOrNothing) {
    // 'a' comes before 'z' and is written first; the trigger then aborts on 'z', and the empty
    // result shows that 'a' was undone.
    db.execute("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'z' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(repos.settings.setMany({{"a", 1}, {"z", 2}}), DatabaseError);
    EXPECT_TRUE(repos.settings.getAll().empty());
}

} // namespace
} // namespace gw
