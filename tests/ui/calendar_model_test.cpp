// The calendar: which month the address means, the grid's shape and squares, the totals, and the
// model reading a month off the window's thread.
#include "qt_printers.h"
#include "summary_days.h"
#include "ui/actions/action_failures.h"
#include "ui/calendar/calendar_model.h"
#include "ui/calendar/calendar_rules.h"

namespace gw::test {
namespace {

DayFigures figures(std::int64_t focus, std::int64_t habits = 0, std::int64_t tasks = 0) {
    DayFigures day;
    day.focusMinutes = focus;
    day.habitsKept = habits;
    day.tasksDone = tasks;
    return day;
}

// The date must be among the cells, since the search result is dereferenced directly. The
// reference points into cells, so a caller passing a temporary has to read it within the same
// expression.
const CalendarCell& cellOf(const std::vector<CalendarCell>& cells, const std::string& date) {
    return *std::find_if(cells.begin(), cells.end(),
                         [&](const CalendarCell& cell) { return cell.date == date; });
}

TEST(CalendarRules, HeatLevelFollowsFocusMinutes) {
    // The pairs sit on both sides of each step: level 1 starts at 1 minute, 2 at 30, 3 at 90 and 4
    // at 180. The 600 shows that a long day stays at 4.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {0, 0}, {1, 1}, {29, 1}, {30, 2}, {89, 2}, {90, 3}, {179, 3}, {180, 4}, {600, 4}};
    for (const auto& [minutes, level] : cases) {
        MonthStats stats{{"2024-03-01", figures(minutes)}};
        EXPECT_EQ(cellOf(calendarCells("2024-03", stats, "2024-03-04"), "2024-03-01").level, level)
            << minutes;
    }
}

TEST(CalendarRules, MonthsStartOnMondayWithLeadingBlanks) {
    struct Case {
        const char* month;
        std::size_t blanksBefore, days, rows;
    };
    // September 2024 starts on a Sunday; April 2024 on a Monday; February 2021 fills four rows.
    const std::vector<Case> cases = {
        {"2024-09", 6, 30, 6}, {"2024-04", 0, 30, 5}, {"2021-02", 0, 28, 4}};
    for (const Case& c : cases) {
        const auto cells = calendarCells(c.month, {}, "2024-03-04");
        const auto first = std::find_if(cells.begin(), cells.end(),
                                        [](const CalendarCell& cell) { return !cell.blank; });
        EXPECT_EQ(static_cast<std::size_t>(first - cells.begin()), c.blanksBefore) << c.month;
        EXPECT_EQ(
            static_cast<std::size_t>(std::count_if(
                cells.begin(), cells.end(), [](const CalendarCell& cell) { return !cell.blank; })),
            c.days)
            << c.month;
        // The last week is filled up with blanks. September 2024 has 6 leading blanks and 30 days,
        // which makes 36 squares, so it needs 6 rows and 42 cells.
        EXPECT_EQ(cells.size(), c.rows * 7) << c.month;
    }
}

TEST(CalendarRules, TheQueryNamesTheMonthOnlyInItsExactForm) {
    // A query that is not a four-digit year, a dash and a month from 01 to 12 falls back to the
    // month of the given day, here 2026-12. A missing zero or an added day is enough to be
    // refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2024-09", "2024-09"},    {"2031-01", "2031-01"}, {"2024-9", "2026-12"},
        {"2024-13", "2026-12"},    {"2024-00", "2026-12"}, {"", "2026-12"},
        {"2024-09-01", "2026-12"}, {"abcd-ef", "2026-12"}};
    for (const auto& [query, month] : cases)
        EXPECT_EQ(shownMonth(query, "2026-12-15"), month) << query;
    // The current month has the plain address; another month is named in the query.
    EXPECT_EQ(calendarLocation("2026-12", "2026-12"), QStringLiteral("/calendar"));
    EXPECT_EQ(calendarLocation("2027-01", "2026-12"), QStringLiteral("/calendar?month=2027-01"));
}

TEST(CalendarRules, SquaresSayTheirDayAndOnlyThePastIsFilled) {
    const MonthStats stats{{"2024-03-02", figures(90, 2, 1)}, {"2024-03-03", figures(45)}};
    const auto cells = calendarCells("2024-03", stats, "2024-03-04");
    // Figures of zero are left out of the name and a count of one takes the singular, so March 3
    // names just its focus and March 1 nothing but the date.
    EXPECT_EQ(cellOf(cells, "2024-03-02").name,
              QStringLiteral("Saturday, March 2, 1 h 30 min focus, 2 habits kept, 1 task done"));
    EXPECT_EQ(cellOf(cells, "2024-03-03").name, QStringLiteral("Sunday, March 3, 45 min focus"));
    EXPECT_EQ(cellOf(cells, "2024-03-01").name, QStringLiteral("Friday, March 1"));
    const auto& today = cellOf(cells, "2024-03-04");
    EXPECT_TRUE(today.today);
    // Today is not part of the future, which begins with the day after.
    EXPECT_FALSE(today.future);
    EXPECT_TRUE(cellOf(cells, "2024-03-05").future);
    EXPECT_FALSE(cellOf(cells, "2024-03-03").future);
}

TEST(CalendarRules, TotalsShowOnlyFiguresAboveZero) {
    EXPECT_EQ(totalChips({}), QStringList());
    // The figures are focus minutes, days with focus, habits kept and tasks done. The zero for
    // habits leaves no chip behind.
    EXPECT_EQ(totalChips({150, 1, 0, 3}),
              QStringList({"2 h 30 min focus", "1 day with focus", "3 tasks done"}));
    EXPECT_EQ(totalChips({0, 0, 4, 0}), QStringList({"4 habits kept"}));
}

class CalendarModelTest : public StoreTest {
protected:
    // The store is set up before the model follows it. The model takes its time from the fixture's
    // clock, which decides the current month.
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model = std::make_unique<CalendarModel>(failures, [this] { return clock; });
        model->follow(store.get());
    }
    void TearDown() override {
        // The model goes before the base class tears down, because it still follows the store.
        model.reset();
        StoreTest::TearDown();
    }

    // Gives an empty map for a date that is not in the grid, which a test below uses to show that
    // a month is not displayed.
    QVariantMap cell(const QString& date) const {
        for (const auto& value : model->cells())
            if (value.toMap().value("date").toString() == date)
                return value.toMap();
        return {};
    }

    ActionFailures failures;
    std::unique_ptr<CalendarModel> model;
};

TEST_F(CalendarModelTest, ShowsTheQueriedMonthOnceRead) {
    livedDay(*repos, "2024-02-10", {40, 50});
    model->setQuery("2024-02");
    model->setActive(true);
    // Activating only starts the read. The month counts as ready once the result has come back.
    EXPECT_FALSE(model->ready());
    ASSERT_TRUE(waitForLoad(*model));
    EXPECT_EQ(model->title(), QStringLiteral("February 2024"));
    EXPECT_FALSE(model->isCurrentMonth());
    // The two blocks of 40 and 50 minutes add up to 90, the first value of level 3.
    EXPECT_EQ(cell("2024-02-10").value("level").toInt(), 3);
    EXPECT_EQ(model->totals(), QStringList({"1 h 30 min focus", "1 day with focus"}));
    // One month on from February 2024 is the fixture's current month, so the address carries no
    // query.
    EXPECT_EQ(model->location(1), QStringLiteral("/calendar"));
    EXPECT_EQ(model->location(-1), QStringLiteral("/calendar?month=2024-01"));
}

TEST_F(CalendarModelTest, ReadFinishingAfterTheMonthMovedIsDropped) {
    livedDay(*repos, "2024-02-10", {40});
    model->setQuery("2024-02");
    model->setActive(true);
    // Changes the month without waiting for the February read that activation started.
    model->setQuery("2024-01");
    ASSERT_TRUE(waitForLoad(*model));
    // Leaves time for a late February result to arrive, so that the checks below would notice if
    // it were shown.
    QTest::qWait(50);
    EXPECT_EQ(model->month(), QStringLiteral("2024-01"));
    EXPECT_TRUE(cell("2024-02-10").isEmpty());
    EXPECT_EQ(model->totals(), QStringList());
}

TEST_F(CalendarModelTest, TodaysWorkRefillsTheMonth) {
    // No query is set, so the model shows the current month.
    model->setActive(true);
    ASSERT_TRUE(waitForLoad(*model));
    EXPECT_TRUE(model->isCurrentMonth());
    EXPECT_EQ(cell("2024-03-04").value("level").toInt(), 0);
    store->startSession(60, false);
    // Lets the planned length of the active block pass, so that finishing it records focus time.
    advance(state().active->block.plannedMinutes);
    store->finishActive("completed");
    // Finishing the block makes the model read the month again without being asked, and the new
    // level shows once that read is done.
    ASSERT_TRUE(waitForLoad(*model));
    EXPECT_GT(cell("2024-03-04").value("level").toInt(), 0);
    EXPECT_TRUE(cell("2024-03-04").value("today").toBool());
}

} // namespace
} // namespace gw::test
