// Today over a real store: the greeting by the clock, the main card following the store, the
// close-the-day card, the tasks it shows, and starting from a block row.
#include "core/block_rules.h"
#include "qt_printers.h"
#include "ticked_model_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/today/today_model.h"

#include <QSignalSpy>

#include <functional>

namespace gw::test {
namespace {

class TodayModelTest : public TickedModelTest<TodayModel, true> {
protected:
    // A stored session whose first block has not started yet.
    void planWithoutStarting(std::int64_t minutes) {
        // The same focus goes into both the draft and the saved plan, so the two agree. Nothing
        // here starts a block, which is why the card then reads nextUp instead of inProgress.
        const auto focus = store->suggestFocus();
        store->savePlan("medium", focus, store->draftSession(minutes, "medium", focus, {}),
                        minutes);
    }

    QString card(const char* field) const { return model->card().value(field).toString(); }
    QString taskTitle(int row) const {
        return model->tasks()->rows().at(static_cast<std::size_t>(row)).value("title").toString();
    }
};

TEST_F(TodayModelTest, GreetingAndDateLineFollowTheClock) {
    // 04:59 and 05:00 pin the first switch to the minute; the other rows sit on the first minute
    // of their greeting. Night appears at both ends because it runs across midnight.
    const std::pair<const char*, const char*> cases[] = {{"04:59", "Hello, night owl"},
                                                         {"05:00", "Good morning"},
                                                         {"12:00", "Good afternoon"},
                                                         {"18:00", "Good evening"},
                                                         {"23:00", "Hello, night owl"}};
    for (const auto& [time, greeting] : cases) {
        clock = at("2024-03-04", time);
        store->notifyChanged();
        EXPECT_EQ(model->greeting(), QString::fromUtf8(greeting)) << time;
    }
    EXPECT_EQ(model->dateLine(), QStringLiteral("Monday, March 4"));
}

TEST_F(TodayModelTest, MainCardFollowsASessionFromStartToAStaleGap) {
    EXPECT_EQ(card("kind"), QStringLiteral("ready"));
    EXPECT_EQ(card("heading"), QStringLiteral("Ready when you are."));

    store->startSession(90, false);
    EXPECT_EQ(card("kind"), QStringLiteral("inProgress"));
    // No time has passed since the start, so the share is exactly 1.0 and a plain comparison is
    // enough.
    EXPECT_EQ(model->disc().value("remaining").toDouble(), 1.0);
    advance(10);
    store->notifyChanged();
    // The planner picks the block length, so it is read from the state instead of assumed. A 50
    // minute block would give "40 minutes left" after the 10 minutes above.
    const auto left = state().active->block.plannedMinutes - 10;
    EXPECT_EQ(model->disc().value("line").toString(), QStringLiteral("%1 minutes left").arg(left));
    EXPECT_EQ(model->disc().value("label").toString(), QStringLiteral("%1 minutes left").arg(left));

    store->finishActive("completed");
    EXPECT_EQ(card("kind"), QStringLiteral("nextUp"));
    EXPECT_FALSE(card("blockId").isEmpty());
    EXPECT_TRUE(card("line").startsWith(QStringLiteral("Next up · ")));

    // Longer than the session gap between blocks: the next-up card turns into welcome back.
    advance(state().settings.sessionGapMinutes + 1);
    store->notifyChanged();
    EXPECT_EQ(card("kind"), QStringLiteral("ready"));
    EXPECT_EQ(card("heading"), QStringLiteral("Welcome back."));
}

TEST_F(TodayModelTest, DiscIsAnnouncedOnlyWhileItsTextOrShareChanges) {
    store->startSession(60, false);
    // Both spies are created after the session starts, so the signals from starting it are not
    // counted.
    QSignalSpy cardSpy(model.get(), &TodayModel::cardChanged);
    QSignalSpy discSpy(model.get(), &TodayModel::discChanged);
    store->notifyChanged();
    EXPECT_EQ(cardSpy.count(), 0);
    EXPECT_EQ(discSpy.count(), 0);
    // The clock counts milliseconds, so this is one second. It shrinks the remaining share, which
    // is enough for one disc signal, while nothing on the card differs and it stays silent.
    clock += 1000;
    store->notifyChanged();
    EXPECT_EQ(cardSpy.count(), 0);
    EXPECT_EQ(discSpy.count(), 1);
}

// The disc redraws on the shared second tick only while it can change: a running block on the
// in-progress card of a shown screen.
TEST_F(TodayModelTest, DiscFollowsTheSecondTickOnlyWhileItsBlockRuns) {
    store->startSession(60, false);
    ASSERT_TRUE(ticks.follows(model.get()));
    clock += MINUTE_MS;
    // There is no notifyChanged() here: the tick alone has to bring the new time into the disc.
    Q_EMIT ticks.ticked();
    EXPECT_EQ(model->disc().value("line").toString(),
              QStringLiteral("%1 minutes left").arg(state().active->block.plannedMinutes - 1));

    struct Step {
        const char* name;
        std::function<void()> act;
        bool follows;
    };
    // The steps build on each other, so their order matters: the first togglePause() pauses and
    // the second resumes, and the block must be running again before the screen is hidden and
    // shown.
    const Step steps[] = {
        {"paused", [&] { store->togglePause(); }, false},
        {"running again", [&] { store->togglePause(); }, true},
        {"screen hidden", [&] { model->setActive(false); }, false},
        {"screen shown", [&] { model->setActive(true); }, true},
        {"block finished", [&] { store->finishActive("completed"); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(ticks.follows(model.get()), step.follows) << step.name;
    }
}

TEST_F(TodayModelTest, QuickTasksBlockShowsNoNextStepAndOffersTheStarter) {
    store->createTask(task("Reply to Sam", "today"));
    planWithoutStarting(90);
    ASSERT_EQ(card("kind"), QStringLiteral("nextUp"));
    EXPECT_EQ(card("title"), QStringLiteral("Quick tasks"));
    EXPECT_TRUE(model->card().value("isWork").toBool());
    EXPECT_EQ(card("note"),
              QStringLiteral("No next step yet. You'll write one at the end of the block."));
}

TEST_F(TodayModelTest, CloseTheDayShowsFromWorkEndOnlyWithAPlan) {
    // Past the end of work but with no plan stored yet, so the card stays hidden.
    clock = at("2024-03-04", "18:00");
    store->notifyChanged();
    EXPECT_FALSE(model->showCloseDay());

    // The clock goes back to the afternoon to give the day a plan; 17:29 and 17:30 below then sit
    // on either side of the switch.
    clock = at("2024-03-04", "16:00");
    store->startSession(60, false);
    store->finishActive("completed");
    clock = at("2024-03-04", "17:29");
    store->notifyChanged();
    EXPECT_FALSE(model->showCloseDay());
    clock = at("2024-03-04", "17:30");
    store->notifyChanged();
    EXPECT_TRUE(model->showCloseDay());
    EXPECT_FALSE(model->dayClosed());
    store->closeDay(std::nullopt, "");
    EXPECT_TRUE(model->dayClosed());
}

TEST_F(TodayModelTest, ShowsTheFirstThreeOfTodayAndCountsTheRest) {
    for (const char* title : {"One", "Two", "Three"})
        store->createTask(task(title, "today"));
    EXPECT_EQ(model->tasks()->count(), 3);
    EXPECT_EQ(model->tasksLink(), QStringLiteral("All tasks"));
    EXPECT_EQ(model->tasksHint(), QString());

    store->createTask(task("Four", "today"));
    // Tasks for later count towards the link too: four for today plus this one make five, three
    // are shown, and "2 more" remain.
    store->createTask(task("Later on", "later"));
    EXPECT_EQ(model->tasks()->count(), 3);
    EXPECT_EQ(model->tasksLink(), QStringLiteral("2 more"));

    // A finished task leaves the count, so four open tasks less the three shown give "1 more". The
    // list stays at three because another task moves up.
    store->setTaskDone(state().tasks.front().id, true);
    EXPECT_EQ(model->tasksHint(), QStringLiteral("1 done today"));
    EXPECT_EQ(model->tasks()->count(), 3);
    EXPECT_EQ(model->tasksLink(), QStringLiteral("1 more"));
}

TEST_F(TodayModelTest, StartingARowWhileAnotherRunsEndsTheRunningOne) {
    store->startSession(120, false);
    const std::string first = state().active->block.id;
    const auto next = std::find_if(state().blocks.begin(), state().blocks.end(),
                                   [](const Block& b) { return b.status == "planned"; });
    ASSERT_NE(next, state().blocks.end());
    // next points into the store's own blocks, so the id is copied out before startBlock() changes
    // them.
    const std::string second = next->id;

    EXPECT_TRUE(model->startBlock(QString::fromStdString(second), false));
    EXPECT_EQ(state().active->block.id, second);
    EXPECT_NE(storedBlock(first).status, "active");
    EXPECT_EQ(card("kind"), QStringLiteral("inProgress"));
}

TEST_F(TodayModelTest, BlockRowsMarkTheNextOneOnlyWhileNothingRuns) {
    store->startSession(90, false);
    const auto& rows = model->blocks()->rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().value("status").toString(), QStringLiteral("active"));
    for (const auto& row : rows)
        EXPECT_FALSE(row.value("isNext").toBool());

    store->finishActive("completed");
    // The rows are fetched again after the store change instead of relying on the earlier
    // reference.
    const auto& after = model->blocks()->rows();
    EXPECT_EQ(after.front().value("status").toString(), QStringLiteral("done"));
    EXPECT_TRUE(after.at(1).value("isNext").toBool());
    EXPECT_TRUE(after.at(1).value("startName").toString().startsWith("Start this block: "));
}

TEST_F(TodayModelTest, StaleSessionWithOneBlockLeftSaysSoInTheSingular) {
    planWithoutStarting(90);
    const auto waiting = pendingBlocks(state().blocks);
    // With only one waiting block the loop would skip nothing, and the singular text would not
    // show that skipped blocks are left out of the count.
    ASSERT_GT(waiting.size(), 1U);
    // Starting at 1 keeps the first waiting block, the one the singular text counts.
    for (std::size_t i = 1; i < waiting.size(); ++i)
        store->skipPlanned(waiting[i].id);
    // Going past the session gap makes the session stale; within it the card would still be
    // nextUp.
    advance(state().settings.sessionGapMinutes + 5);
    store->notifyChanged();
    EXPECT_EQ(card("heading"), QStringLiteral("Welcome back."));
    EXPECT_EQ(card("body"), QStringLiteral("1 block is still waiting from earlier. Pick up where "
                                           "you left off, or start fresh."));
    EXPECT_EQ(card("startLabel"), QStringLiteral("Start a session"));
}

TEST_F(TodayModelTest, ParkedPillCountsOpenThoughts) {
    EXPECT_EQ(model->parkedText(), QString());
    store->capture("One");
    EXPECT_EQ(model->parkedText(), QStringLiteral("1 thought parked"));
    store->capture("Two");
    EXPECT_EQ(model->parkedText(), QStringLiteral("2 thoughts parked"));
}

} // namespace
} // namespace gw::test
