/*
 * Checks that stored values of unexpected type or shape turn into usable defaults instead of
 * exceptions. The first tests call the column readers directly with hand-made values; the later
 * ones insert odd rows by SQL and read them through the repositories, so the same fallbacks are
 * seen in whole records. A bad column must cost only that column, not the row.
 */
#include <gtest/gtest.h>

#include "storage/column_reading.h"
#include "storage_fixture.h"

namespace gw {
namespace {

TEST(ColumnReading, FlagsAreTrueOnlyForOne) {
    // The number 1 counts in any storage form, be it integer, real or text. The 2 and the word
    // true do not, unlike in a C++ truth test.
    const std::pair<DbValue, bool> cases[] = {
        {std::int64_t{1}, true},  {std::string("1"), true}, {1.0, true},
        {std::int64_t{2}, false}, {std::int64_t{0}, false}, {std::string("true"), false},
        {std::string(""), false}, {nullptr, false},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(readFlag(value), expected);
    }
}

TEST(ColumnReading, NumbersAndTextsConvert) {
    EXPECT_EQ(readInteger(std::string("42")), 42);
    EXPECT_EQ(readInteger(std::string("not a number")), 0);
    EXPECT_EQ(readInteger(nullptr), 0);
    EXPECT_EQ(readReal(std::string("0.5")), 0.5);
    // The nullable readers keep NULL apart from zero: readInteger gives 0 for it, this one gives
    // nullopt.
    EXPECT_EQ(readNullableInteger(nullptr), std::nullopt);
    EXPECT_EQ(readNullableInteger(std::string("7")), 7);
    EXPECT_EQ(readText(nullptr), "");
    EXPECT_EQ(readText(std::int64_t{12}), "12");
    EXPECT_EQ(readNullableText(nullptr), std::nullopt);
}

TEST(ColumnReading, JsonFallsBackInsteadOfThrowing) {
    const auto fallback = nlohmann::ordered_json::array();
    EXPECT_EQ(readJson(std::string("[\"a\"]"), fallback), nlohmann::ordered_json::array({"a"}));
    EXPECT_EQ(readJson(std::string("[\"a\""), fallback), fallback);
    EXPECT_EQ(readJson(std::string(""), fallback), fallback);
    // 3 would be valid JSON as text, but this value is an integer, so it gives the fallback.
    EXPECT_EQ(readJson(std::int64_t{3}, fallback), fallback);
    EXPECT_EQ(readJson(nullptr, fallback), fallback);
}

// Rows written by hand (by an older build or a hand edit) must still load, whole.
class StoredOddValuesTest : public testing::StorageTest {};

TEST_F(StoredOddValuesTest, BrokenJsonColumnsFallBackAndKeepTheRow) {
    db.execute("INSERT INTO day_plans (id, created_at, updated_at, date, energy_level, "
               "focus_project_ids, reflection) VALUES "
               "('broken', 1, 1, '2024-01-01', 'low', '[\"p1\", ', 'kept'), "
               "('object', 1, 1, '2024-01-02', 'low', '{\"a\": 1}', ''), "
               "('mixed', 1, 1, '2024-01-03', 'low', '[\"p1\", 2, null]', '')");
    const auto broken = repos.dayPlans.get("broken");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->focusProjectIds.empty());
    EXPECT_EQ(broken->reflection, "kept");
    // Valid JSON is not enough: an object in place of the list gives an empty list, and in a mixed
    // list only the strings stay, so ["p1", 2, null] becomes just p1.
    EXPECT_TRUE(repos.dayPlans.get("object")->focusProjectIds.empty());
    EXPECT_EQ(repos.dayPlans.get("mixed")->focusProjectIds, std::vector<std::string>{"p1"});

    db.execute("INSERT INTO events (id, created_at, updated_at, type, payload, timestamp) VALUES "
               "('e1', 1, 1, 'task_done', '{oops', 10), ('e2', 1, 1, 'task_done', '[1]', 11)");
    const auto events = repos.events.listAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].payload, EventPayload::object());
    // [1] parses, but a payload has to be an object, so it becomes {} just like the unparsable
    // one.
    EXPECT_EQ(events[1].payload, EventPayload::object());

    db.execute("INSERT INTO settings (id, created_at, updated_at, key, value) VALUES "
               "('s1', 1, 1, 'theme', 'dark')");
    // dark without JSON quotes does not parse; the key stays, with null as its value.
    EXPECT_EQ(repos.settings.getAll().at("theme"), nullptr);
}

TEST_F(StoredOddValuesTest, TaskFlagsAndEmptyChoicesReadSafely) {
    // Stands in for rows written before the constraints existed.
    db.execute("PRAGMA ignore_check_constraints = ON");
    db.execute("INSERT INTO tasks (id, created_at, updated_at, project_id, title, done, urgency, "
               "size) VALUES ('text-one', 1, 1, NULL, 'a', '1', '', ''), "
               "('two', 2, 2, NULL, 'b', 2, 'later', 'block')");
    const auto tasks = repos.tasks.listAll();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_TRUE(tasks[0].done);
    // Empty text falls back to the defaults, while a real choice such as later is kept.
    EXPECT_EQ(tasks[0].urgency, "soon");
    EXPECT_EQ(tasks[0].size, "quick");
    EXPECT_FALSE(tasks[1].done);
    EXPECT_EQ(tasks[1].urgency, "later");
}

} // namespace
} // namespace gw
