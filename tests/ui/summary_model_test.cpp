// The wins and past-days screens: the day's review as lines and bars, a past day without a plan,
// the reflection saved today through the store and for a past day in one action, and the past
// days' bars.
#include "qt_printers.h"
#include "storage/data_export.h"
#include "storage/day_statistics.h"
#include "summary_days.h"
#include "ui/actions/action_failures.h"
#include "ui/summary/history_model.h"
#include "ui/summary/summary_model.h"
#include "ui/summary/summary_rules.h"

namespace gw::test {
namespace {

// Checks how a day's review becomes texts and bars, first with the rule functions on hand-made
// DaySummary values, then through SummaryModel and HistoryModel over a real store. Past days are
// written straight to the repositories, so the store's own state knows nothing of them. Both
// models finish reading after setActive(true) has returned, so a test waits for loaded before it
// checks the rows or lines. A new read is started by switching a model off and on again.
TEST(SummaryRules, FocusRowsScaleToTheLargestAndNameOpenFocus) {
    DaySummary day;
    day.projects = {{"p1", "Thesis", "#7C6FE0", "📚", 2, 90},
                    {std::nullopt, "", "", "", 1, 45},
                    {"p2", "Garden", "#6BAF5B", "", 1, 30}};
    const QVariantList rows = focusRows(day);
    ASSERT_EQ(rows.size(), 3);
    struct Expected {
        const char* label;
        const char* icon;
        const char* colour;
        const char* minutes;
        double fraction;
    };
    // The largest value, 90 minutes, fills the bar, so 45 gives 45 / 90 = 0.5 and 30 gives 1/3.
    // The row without a project id is named "Open focus". An empty icon is replaced by the target,
    // while an empty colour is passed on empty.
    const std::vector<Expected> expected = {{"Thesis", "📚", "#7C6FE0", "90 min", 1.0},
                                            {"Open focus", "🎯", "", "45 min", 0.5},
                                            {"Garden", "🎯", "#6BAF5B", "30 min", 1.0 / 3}};
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap row = rows[i].toMap();
        const Expected& e = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(row["label"].toString(), QString::fromUtf8(e.label));
        EXPECT_EQ(row["icon"].toString(), QString::fromUtf8(e.icon));
        EXPECT_EQ(row["colour"].toString(), QString::fromUtf8(e.colour));
        EXPECT_EQ(row["minutes"].toString(), QString::fromUtf8(e.minutes));
        EXPECT_DOUBLE_EQ(row["fraction"].toDouble(), e.fraction);
    }
}

TEST(SummaryRules, BarsOfEmptyDaysStayEmpty) {
    // A largest value of 0 has to give an empty bar, since dividing 0 by 0 would give NaN.
    EXPECT_DOUBLE_EQ(barFraction(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(barFraction(30, 60), 0.5);
    EXPECT_DOUBLE_EQ(barFraction(1, 1), 1.0);
}

TEST(SummaryRules, WinsReadInTheirPluralForms) {
    DaySummary day;
    // The count picks the word form: 1 gives "1 focus block" and "1 time", 2 gives "2 habits". The
    // lines keep the order of the wins.
    day.wins = {{"blocks", {{"count", 1}, {"minutes", 25}}},
                {"habitsWithTiny", {{"count", 2}}},
                {"minutes", {{"minutes", 1}}},
                {"flow", {{"count", 1}}}};
    EXPECT_EQ(winLines(day), (std::vector<std::string>{
                                 "You finished 1 focus block (25 min).",
                                 "You kept 2 habits, and tiny counts.",
                                 "You put 1 minutes into your projects.",
                                 "You stayed in flow and extended 1 time.",
                             }));
}

class SummaryModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        summary = std::make_unique<SummaryModel>(failures, [this] { return clock; });
        summary->follow(store.get());
        history = std::make_unique<HistoryModel>(failures, [this] { return clock; });
        history->follow(store.get());
    }
    void TearDown() override {
        // Both models follow the store, so they are released before the base fixture cleans up.
        summary.reset();
        history.reset();
        StoreTest::TearDown();
    }

    // Sets the date before activating, so that the read is made for that date. The ASSERT leaves
    // just this helper when loading times out, and the calling test goes on.
    void show(const QString& date) {
        summary->setDate(date);
        summary->setActive(true);
        ASSERT_TRUE(waitForLoad(*summary));
    }

    ActionFailures failures;
    std::unique_ptr<SummaryModel> summary;
    std::unique_ptr<HistoryModel> history;
};

TEST_F(SummaryModelTest, PastDayWithoutPlanIsQuietWithNoReflection) {
    show("2024-02-20");
    EXPECT_TRUE(summary->ready());
    EXPECT_TRUE(summary->quiet());
    EXPECT_FALSE(summary->hasPlan());
    EXPECT_FALSE(summary->isToday());
    EXPECT_FALSE(summary->showCloseDay());
    EXPECT_EQ(summary->title(), QStringLiteral("Wins for Tuesday, February 20"));
    // The reflection is stored on the day's plan, and without a plan the save is refused with
    // false.
    EXPECT_FALSE(summary->saveReflection("nowhere to go"));
}

TEST_F(SummaryModelTest, PastDaysWinsAndItsReflectionSavedWithoutTheStoresPlan) {
    // Two blocks of 25 minutes without a project: they add up to "2 focus blocks (50 min)" and
    // share a single focus row.
    const DayPlan past = livedDay(*repos, "2024-03-01", {25, 25});
    show("2024-03-01");
    EXPECT_FALSE(summary->quiet());
    EXPECT_EQ(summary->wins().value(0), QStringLiteral("You finished 2 focus blocks (50 min)."));
    ASSERT_EQ(summary->focusRows().size(), 1);
    EXPECT_EQ(summary->focusRows()[0].toMap()["label"].toString(), QStringLiteral("Open focus"));
    EXPECT_EQ(summary->toReview(), QString());

    // Taken after livedDay and the load, so that just the events of saving are compared.
    const auto before = events().size();
    EXPECT_TRUE(summary->saveReflection("  Slow but steady  "));
    EXPECT_EQ(repos->dayPlans.get(past.id)->reflection, "Slow but steady");
    EXPECT_EQ(summary->reflection(), QStringLiteral("Slow but steady"));
    EXPECT_EQ(eventTypesFrom(before), std::vector<std::string>{"day_reflected"});
    // Saving for a past day must not give the store a plan for today as a side effect.
    EXPECT_FALSE(state().plan.has_value());
}

TEST_F(SummaryModelTest, FailedSaveKeepsTheStoredLine) {
    const DayPlan past = livedDay(*repos, "2024-03-01", {25});
    repos->dayPlans.setReflection(past.id, "Before");
    show("2024-03-01");
    EXPECT_EQ(summary->reflection(), QStringLiteral("Before"));
    // The trigger refuses any insert into events, so the save fails when it records its event. The
    // reflection must not be kept without that event: the repository and the model both still hold
    // "Before".
    db->execute("CREATE TRIGGER refuse_event BEFORE INSERT ON events BEGIN "
                "SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(summary->saveReflection("After"));
    EXPECT_EQ(summary->reflection(), QStringLiteral("Before"));
    EXPECT_EQ(repos->dayPlans.get(past.id)->reflection, "Before");
}

TEST_F(SummaryModelTest, TodayOffersClosingUntilTheDayIsClosedAndSavesThroughTheStore) {
    store->startSession(60, false);
    // Moves the clock by the block's whole planned length, so that the session ends as completed
    // work.
    advance(state().active->block.plannedMinutes);
    store->finishActive("completed");
    store->capture("Call the dentist");
    show("");
    EXPECT_TRUE(summary->isToday());
    EXPECT_EQ(summary->title(), QStringLiteral("Today's wins"));
    EXPECT_TRUE(summary->showCloseDay());
    EXPECT_EQ(summary->toReview(), QStringLiteral("1 parked thought to sort"));

    EXPECT_TRUE(summary->saveReflection("Good start"));
    // Today's reflection shows up in the store's own plan at once, unlike that of a past day,
    // which is read from the repository.
    EXPECT_EQ(state().plan->reflection, "Good start");

    // There is no second load here: the model follows the store and drops the offer as soon as the
    // day is closed.
    store->closeDay(std::nullopt, "");
    EXPECT_FALSE(summary->showCloseDay());
}

TEST_F(SummaryModelTest, HistoryListsPlansNewestFirstWithBarsScaledToTheLargest) {
    // The first showing has no plans at all: the model still becomes ready, with an empty list.
    history->setActive(true);
    ASSERT_TRUE(waitForLoad(*history));
    EXPECT_TRUE(history->ready());
    EXPECT_TRUE(history->rows().isEmpty());
    history->setActive(false);

    // A plan without blocks is still listed. Its 0 minutes are also the largest value, so this
    // meets the 0 of 0 case of the bars.
    livedDay(*repos, "2024-03-01", {});
    history->setActive(true);
    ASSERT_TRUE(waitForLoad(*history));
    ASSERT_EQ(history->rows().size(), 1);
    EXPECT_DOUBLE_EQ(history->rows()[0].toMap()["fraction"].toDouble(), 0.0);
    EXPECT_EQ(history->rows()[0].toMap()["minutes"].toString(), QStringLiteral("0 min"));
    history->setActive(false);

    // Added out of date order, so the expected order can come just from sorting by date. The
    // largest day has 60 minutes, which gives 30 / 60 = 0.5 for March 2, 0 for March 1 and 1 for
    // February 28.
    livedDay(*repos, "2024-03-02", {30});
    livedDay(*repos, "2024-02-28", {60});
    history->setActive(true);
    ASSERT_TRUE(waitForLoad(*history));
    QStringList dates;
    QList<double> fractions;
    for (const auto& row : history->rows()) {
        dates.append(row.toMap()["label"].toString());
        fractions.append(row.toMap()["fraction"].toDouble());
    }
    EXPECT_EQ(dates, QStringList({"Sat, Mar 2", "Fri, Mar 1", "Wed, Feb 28"}));
    EXPECT_EQ(fractions, QList<double>({0.5, 0.0, 1.0}));
}

// Rows whose dates cannot be read are left out; every other day still shows, in history, in a
// month's statistics and in the history export.
TEST_F(SummaryModelTest, UnreadableDatesAreLeftOutAndEveryOtherDayShows) {
    livedDay(*repos, "2024-03-02", {30});
    for (const char* date : {"garbage", "", "2026-13-45", "2024-03-45", "2024-02-30"})
        repos->dayPlans.upsert(date, "medium", {});

    history->setActive(true);
    ASSERT_TRUE(waitForLoad(*history));
    ASSERT_EQ(history->rows().size(), 1);
    EXPECT_EQ(history->rows()[0].toMap()["label"].toString(), QStringLiteral("Sat, Mar 2"));

    const MonthStats march = monthProgress(*repos, "2024-03");
    ASSERT_EQ(march.size(), 1u);
    EXPECT_EQ(march.begin()->second.focusMinutes, 30);

    const std::string csv = exportHistoryCsv(*repos);
    EXPECT_NE(csv.find("2024-03-02"), std::string::npos);
    EXPECT_EQ(csv.find("garbage"), std::string::npos);
}

} // namespace
} // namespace gw::test
