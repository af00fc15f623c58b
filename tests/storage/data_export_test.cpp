#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "core/dates.h"
#include "storage/csv_cell.h"
#include "storage/data_export.h"
#include "storage/day_statistics.h"
#include "storage/seed_data.h"
#include "storage_fixture.h"
#include "time_zone.h"

namespace gw {
namespace {

#ifdef _WIN32
constexpr const char* kNewYork = "EST5EDT";
#else
constexpr const char* kNewYork = "America/New_York";
#endif

// Local midnight must differ from UTC midnight for the day-bound cases to mean anything.
const bool localZoneSet = [] {
    testing::setTimeZone(kNewYork);
    return true;
}();

// A strict reader for what the history writes: quoted cells, doubled quotes, LF line ends.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
    // Walks the text one character at a time with a single flag for being inside quotes, where
    // commas and line feeds are plain content. For example, a,"x ""y""" and a line feed give one
    // line with the cells a and x "y".
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Looks one character ahead: two quotes stand for one and both are consumed, while a
            // lone quote closes the cell. This case must be tried first, or every doubled quote
            // would end the cell early.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // exchange() hands over the finished cell and leaves an empty one, so two commas in a
            // row yield an empty cell.
            line.push_back(std::exchange(cell, {}));
        } else if (c == '\n') {
            line.push_back(std::exchange(cell, {}));
            lines.push_back(std::exchange(line, {}));
        } else {
            cell += c;
        }
    }
    // A line is stored only at its line feed, so anything left over here means the last line was
    // not ended.
    EXPECT_TRUE(cell.empty() && line.empty()) << "text does not end with a line feed";
    return lines;
}

// Compared with parsed lines; the empty-database test spells the same header out as raw text.
const std::vector<std::string> kHeader{
    "date",        "energy",      "focus_minutes",     "work_blocks_done",
    "habits_kept", "tiny_habits", "breadcrumbs_saved", "thoughts_captured",
    "reflection"};

class DataExportTest : public testing::StorageTest {
protected:
    // Uses the same figure for planned and actual minutes, so a test's focus total can be read
    // straight from its arguments. The block starts at local midnight of the plan's own date,
    // which keeps it inside that day.
    Block workBlock(const std::string& id, const DayPlan& plan, const std::string& status,
                    std::int64_t minutes, std::optional<std::string> projectId = "p1") {
        Block b;
        b.id = id;
        b.dayPlanId = plan.id;
        b.kind = "work";
        b.projectId = std::move(projectId);
        b.plannedStart = startOfDay(plan.date);
        b.plannedMinutes = minutes;
        b.actualMinutes = minutes;
        b.status = status;
        return b;
    }
};

TEST(CsvCell, QuotesOnlyWhatNeedsIt) {
    // A comma, a quote or a line feed brings quotes; a lone carriage return does not. Whole
    // doubles lose their fraction, so 90.0 reads 90, and an empty string gives an empty cell while
    // null is written out.
    const std::pair<CsvValue, std::string> cases[] = {
        {std::string("plain"), "plain"},
        {std::string("slow, but steady"), "\"slow, but steady\""},
        {std::string("a \"good\" day"), "\"a \"\"good\"\" day\""},
        {std::string("two\nlines"), "\"two\nlines\""},
        {std::string("carriage\rreturn"), "carriage\rreturn"},
        {std::string(""), ""},
        {std::int64_t{42}, "42"},
        {90.0, "90"},
        {1.5, "1.5"},
        {true, "true"},
        {nullptr, "null"},
    };
    for (const auto& [value, cell] : cases) {
        EXPECT_EQ(csvCell(value), cell);
    }
}

TEST(ExportFiles, NamesCarryTheDate) {
    EXPECT_EQ(exportFileName("2024-03-15"), "gladwhirl-export-2024-03-15.json");
    EXPECT_EQ(historyFileName("2024-03-15"), "gladwhirl-history-2024-03-15.csv");
    EXPECT_EQ(isoUtc(1'710'496'800'042), "2024-03-15T10:00:00.042Z");
    // Times before 1970 must round down, not towards zero: -1 ms is second -1 plus 999 ms.
    EXPECT_EQ(isoUtc(-1), "1969-12-31T23:59:59.999Z");
}

TEST_F(DataExportTest, AnEmptyDatabaseExportsEmptyListsAndAHeader) {
    const auto document = exportAll(repos, 1'710'496'800'042);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"app", "formatVersion", "exportedAt", "projects",
                                              "tasks", "habits", "habitLogs", "dayPlans", "blocks",
                                              "parkingItems", "events", "settings"}));
    EXPECT_EQ(document["app"], "gladwhirl");
    EXPECT_EQ(document["formatVersion"], 1);
    EXPECT_EQ(document["exportedAt"], "2024-03-15T10:00:00.042Z");
    // Keys 3 to 10 are the eight record lists. The first three are plain values and the last,
    // settings, is an object, so each of those is checked separately.
    for (std::size_t i = 3; i < keys.size() - 1; ++i) {
        EXPECT_EQ(document[keys[i]], nlohmann::ordered_json::array()) << keys[i];
    }
    EXPECT_EQ(document["settings"], nlohmann::ordered_json::object());
    // Without a time argument the export is stamped from the repositories' clock.
    EXPECT_EQ(exportAll(repos)["exportedAt"], isoUtc(clock));

    EXPECT_EQ(exportHistoryCsv(repos), "date,energy,focus_minutes,work_blocks_done,habits_kept,"
                                       "tiny_habits,breadcrumbs_saved,thoughts_captured,"
                                       "reflection\n");
}

TEST_F(DataExportTest, TheDocumentHoldsEveryLiveRecordInItsShape) {
    const auto project = repos.projects.create({.name = "Thesis", .colour = "#ff7a59"});
    const auto archived = repos.projects.create({.name = "Garden", .colour = "#2bb3a3"});
    // An archived project is still live and is exported, a removed one is not, hence two projects
    // out of three.
    repos.projects.archive(archived.id);
    repos.projects.remove(repos.projects.create({.name = "Gone", .colour = "#000000"}).id);
    const auto task = repos.tasks.create({.title = "Outline", .projectId = project.id});
    repos.tasks.remove(repos.tasks.create({.title = "removed"}).id);
    const auto habit = repos.habits.create({.name = "Walk", .defaultMinutes = 10});
    repos.habitLogs.set(habit.id, "2024-03-15", "tiny");
    repos.habitLogs.set(habit.id, "2024-03-14", "full");
    // Clearing a log takes it out of the export, which leaves one of the two.
    repos.habitLogs.clear(habit.id, "2024-03-14");
    const auto plan = repos.dayPlans.upsert("2024-03-15", "high", {project.id});
    repos.blocks.insertMany(
        {workBlock("b1", plan, "active", 25), workBlock("b2", plan, "done", 5)});
    // Gives b1 a stored timer so that its absence from the exported block, checked below, means
    // something.
    repos.blocks.setTimer("b1", TimerState{});
    repos.blocks.remove("b2");
    repos.parking.create("A thought");
    repos.parking.remove(repos.parking.create("Removed thought").id);
    // The only event in the export: the repository calls above record none of their own, so the
    // count stays at one.
    repos.events.append("task_done", {{"taskId", task.id}});
    repos.settings.set("theme", "dark");

    const auto text = exportJsonText(exportAll(repos));
    EXPECT_NE(text.find("\n  \"app\": \"gladwhirl\""), std::string::npos);
    // Parsing into ordered_json keeps the keys in the order they were written, which the task key
    // check relies on. A plain json object would sort them.
    const auto parsed = nlohmann::ordered_json::parse(text);

    const std::pair<const char*, std::size_t> counts[] = {
        {"projects", 2}, {"tasks", 1},  {"habits", 1},       {"habitLogs", 1},
        {"dayPlans", 1}, {"blocks", 1}, {"parkingItems", 1}, {"events", 1},
    };
    for (const auto& [key, count] : counts) {
        EXPECT_EQ(parsed[key].size(), count) << key;
    }
    EXPECT_EQ(parsed["projects"][0]["name"], "Thesis");
    EXPECT_EQ(parsed["projects"][0]["rotationWeight"], 1);

    std::vector<std::string> taskKeys;
    for (const auto& [key, value] : parsed["tasks"][0].items()) {
        taskKeys.push_back(key);
    }
    EXPECT_EQ(taskKeys, (std::vector<std::string>{"id", "createdAt", "updatedAt", "deletedAt",
                                                  "projectId", "title", "done", "doneAt", "urgency",
                                                  "dueDate", "size", "sortOrder"}));
    EXPECT_EQ(parsed["tasks"][0]["done"], false);
    EXPECT_EQ(parsed["tasks"][0]["deletedAt"], nullptr);
    EXPECT_EQ(parsed["dayPlans"][0]["focusProjectIds"],
              nlohmann::ordered_json::array({project.id}));
    EXPECT_FALSE(parsed["blocks"][0].contains("timer"));
    EXPECT_EQ(parsed["blocks"][0]["anchored"], false);
    // Objects in ordered_json compare in key order, so this also fixes the order of an event's
    // fields.
    EXPECT_EQ(parsed["events"][0], nlohmann::ordered_json::parse(
                                       R"({"id":")" + repos.events.listAll()[0].id +
                                       R"(","type":"task_done","payload":{"taskId":")" + task.id +
                                       R"("},"timestamp":)" + std::to_string(clock) + "}"));
    EXPECT_EQ(parsed["settings"], (nlohmann::ordered_json{{"theme", "dark"}}));
}

TEST_F(DataExportTest, InvalidTextDoesNotAbortTheExport) {
    // The bytes are "hi" followed by FF, which is not valid UTF-8. The JSON library's default is
    // to throw on such text when writing; here the bad byte must come out as U+FFFD, encoded EF BF
    // BD.
    db.execute("INSERT INTO parking_items (id, created_at, updated_at, text) "
               "VALUES ('x', 1, 1, CAST(X'6869FF' AS TEXT))");
    const auto text = exportJsonText(exportAll(repos));
    EXPECT_EQ(nlohmann::json::parse(text)["parkingItems"][0]["text"], "hi\xEF\xBF\xBD");
}

TEST_F(DataExportTest, HistoryHasOneLinePerDayOldestFirst) {
    const auto p = repos.projects.create({.name = "Thesis", .colour = "#ff7a59"});
    const auto walk = repos.habits.create({.name = "Walk", .defaultMinutes = 10});
    const auto water = repos.habits.create({.name = "Water", .defaultMinutes = 2});
    const auto stretch = repos.habits.create({.name = "Stretch", .defaultMinutes = 2});

    // The row for this day works out as 40 done plus 10 skipped = 50 focus minutes, since the
    // planned block and the removed b4 add nothing. One block is done. The tiny and full logs make
    // two habits kept, one of them tiny; the skipped log counts for neither.
    const auto busy = repos.dayPlans.upsert("2024-03-10", "high", {p.id});
    repos.dayPlans.setReflection(busy.id, "Slow start, then \"flow\"\nand a walk");
    repos.blocks.insertMany(
        {workBlock("b1", busy, "done", 40, p.id), workBlock("b2", busy, "skipped", 10, p.id),
         workBlock("b3", busy, "planned", 40, p.id), workBlock("b4", busy, "done", 30, p.id)});
    repos.blocks.remove("b4");
    repos.habitLogs.set(walk.id, "2024-03-10", "tiny");
    repos.habitLogs.set(water.id, "2024-03-10", "full");
    repos.habitLogs.set(stretch.id, "2024-03-10", "skipped");

    // Clocks go forward in New York on 2024-03-10, so that day has 23 hours. A day's end taken as
    // its start plus 24 hours would fall at 01:00 on the 11th and wrongly pull in the thought
    // captured at midnight.
    const auto midnight = startOfDay("2024-03-11");
    repos.events.append("breadcrumb_saved", {{"projectId", p.id}}, midnight - 1);
    repos.events.append("parking_captured", {{"tagged", false}}, midnight - 1);
    repos.events.append("parking_captured", {{"tagged", false}}, midnight); // the next day's

    const auto quiet = repos.dayPlans.upsert("2024-03-11", "low", {});
    repos.dayPlans.setReflection(quiet.id, "Rest, mostly");
    // Written after the two later days, so the expected order can come only from sorting by date.
    repos.dayPlans.upsert("2024-03-09", "medium", {});
    const auto removed = repos.dayPlans.upsert("2024-03-08", "medium", {});
    // Marks the plan as deleted directly in its row; the history must then leave the day out,
    // giving a header and three days.
    db.execute("UPDATE day_plans SET deleted_at = 1 WHERE id = ?", {removed.id});

    const auto lines = readCsv(exportHistoryCsv(repos));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], kHeader);
    // A day without activity still has its line, with zeros for the figures and an empty
    // reflection.
    EXPECT_EQ(lines[1],
              (std::vector<std::string>{"2024-03-09", "medium", "0", "0", "0", "0", "0", "0", ""}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"2024-03-10", "high", "50", "1", "2", "1", "1",
                                                  "1", "Slow start, then \"flow\"\nand a walk"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{"2024-03-11", "low", "0", "0", "0", "0", "0", "1",
                                                  "Rest, mostly"}));

    // The summary of a single day must agree with that day's line in the history.
    const auto summary = daySummary(repos, busy);
    EXPECT_EQ(summary.focusMinutes, 50);
    EXPECT_EQ(summary.breadcrumbsSaved, 1);
    EXPECT_EQ(summary.thoughtsCaptured, 1);
}

TEST_F(DataExportTest, MonthProgressReadsTheWholeMonth) {
    const auto walk = repos.habits.create({.name = "Walk", .defaultMinutes = 10});
    // Brackets February on both sides, one day outside and one inside, in a leap year so that the
    // month's last day is the 29th.
    for (const char* date : {"2024-01-31", "2024-02-01", "2024-02-29", "2024-03-01"}) {
        repos.habitLogs.set(walk.id, date, "full");
    }
    const auto plan = repos.dayPlans.upsert("2024-02-10", "medium", {});
    const auto march = repos.dayPlans.upsert("2024-03-02", "medium", {});
    repos.blocks.insertMany(
        {workBlock("b1", plan, "done", 30), workBlock("b2", march, "done", 20)});
    const auto task = repos.tasks.create({.title = "Ticked"});
    // The task was created before the clock is set to 01:00 on the 29th, so it must be counted by
    // when it was done, not by when it was made.
    clock = startOfDay("2024-02-29") + 3600'000;
    repos.tasks.update(task.id, {{"done", true}});

    const auto stats = monthProgress(repos, "2024-02");
    std::vector<std::string> dates;
    for (const auto& [date, figures] : stats) {
        dates.push_back(date);
    }
    // Only days with something to show get an entry, so the month yields three dates and not
    // twenty-nine. The blocks and logs just outside it add none.
    EXPECT_EQ(dates, (std::vector<std::string>{"2024-02-01", "2024-02-10", "2024-02-29"}));
    EXPECT_EQ(stats.at("2024-02-10").focusMinutes, 30);
    EXPECT_EQ(stats.at("2024-02-29").habitsKept, 1);
    EXPECT_EQ(stats.at("2024-02-29").tasksDone, 1);
}

TEST_F(DataExportTest, SeedDataCreatesTheBundleInOrderWithoutEvents) {
    SeedBundle bundle;
    // Each project comes with the titles of its tasks, and the second has none, which must be
    // accepted.
    bundle.projects = {{{.name = "Thesis", .colour = "#ff7a59"}, {"Outline", "Draft"}},
                       {{.name = "Garden", .colour = "#2bb3a3"}, {}}};
    bundle.habits = {{.name = "Walk", .defaultMinutes = 10}};
    bundle.parking = {"Buy stamps"};
    // The project id names no project. The task must still be stored, and as a one-off, so seeding
    // drops the id.
    bundle.tasks = {{.title = "Call the bank", .projectId = "ignored", .urgency = "today"}};
    seedData(repos, bundle);

    const auto projects = repos.projects.list();
    ASSERT_EQ(projects.size(), 2u);
    // Sort orders follow the position in the bundle, starting from 0.
    EXPECT_EQ(projects[1].sortOrder, 1);
    const auto thesisTasks = repos.tasks.listByProject(projects[0].id);
    ASSERT_EQ(thesisTasks.size(), 2u);
    EXPECT_EQ(thesisTasks[1].title, "Draft");
    const auto oneOff = repos.tasks.listOneOff(0);
    ASSERT_EQ(oneOff.size(), 1u);
    EXPECT_EQ(oneOff[0].urgency, "today");
    EXPECT_EQ(repos.parking.countOpen(), 1);
    EXPECT_EQ(repos.habits.list().size(), 1u);
    // Seeding writes records without logging activity, so a new history does not start with things
    // the user never did.
    EXPECT_TRUE(repos.events.listAll().empty());
}

TEST_F(DataExportTest, SeedDataStoresNothingWhenAWriteFails) {
    SeedBundle bundle;
    bundle.projects = {{{.name = "Thesis", .colour = "#ff7a59"}, {"Outline"}}};
    // The database rejects this habit type. The project and its task in the same bundle are valid,
    // so finding neither afterwards shows that seeding is a single transaction.
    bundle.habits = {{.name = "Broken", .type = "sometimes", .defaultMinutes = 10}};
    EXPECT_THROW(seedData(repos, bundle), DatabaseError);
    EXPECT_TRUE(repos.projects.list(true).empty());
    EXPECT_TRUE(repos.tasks.listAll().empty());
}

} // namespace
} // namespace gw
