// The session prompt over a real store: each opening starts afresh, continue versus a fresh
// session, the draft rebuilt as the length changes, the starter, and starting.
#include "core/block_rules.h"
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/session/length_picker_state.h"
#include "ui/session/session_prompt_model.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace gw::test {
namespace {

// A store with one project and a prompt model that follows it. The model asks for the time through
// a lambda over the fixture's clock, so a test that sets clock moves the model's time too.
class SessionPromptTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        addProject("Thesis");
        model = std::make_unique<SessionPromptModel>(failures, [this] { return clock; });
        model->follow(store.get());
    }
    void TearDown() override {
        // The model goes before the base fixture tears down, so it is no longer following the
        // store by then.
        model.reset();
        StoreTest::TearDown();
    }

    // Leaves blocks waiting from a session that went stale.
    void leaveBlocksWaiting() {
        store->startSession(120, false);
        store->finishActive("completed");
        // The gap is read from the settings, so the clock still ends up five minutes past it if
        // the default changes.
        advance(state().settings.sessionGapMinutes + 5);
    }

    ActionFailures failures;
    std::unique_ptr<SessionPromptModel> model;
};

TEST_F(SessionPromptTest, OpensExactlyWhileTheStoreSaysSoWithAFreshLengthAndDraft) {
    EXPECT_FALSE(model->open());
    store->openSessionPrompt();
    ASSERT_TRUE(model->open());
    EXPECT_FALSE(model->hasWaiting());
    EXPECT_EQ(model->choice(), QStringLiteral("new"));
    EXPECT_EQ(model->minutes(), state().settings.sessionMinutes);
    EXPECT_TRUE(model->focusKnown());
    EXPECT_FALSE(model->preview().isEmpty());
    EXPECT_EQ(model->description(), QStringLiteral("Pick how much time you have. The app lays "
                                                   "out work and habits to fit."));
    // The picked 45 lives in the model alone: closing without starting leaves the store with no
    // plan.
    model->setMinutes(45);
    model->close();
    EXPECT_FALSE(model->open());
    EXPECT_FALSE(state().plan.has_value());

    // A new opening starts from the store again, not from what was picked last time.
    store->openSessionPrompt();
    EXPECT_EQ(model->minutes(), state().settings.sessionMinutes);
}

TEST_F(SessionPromptTest, WaitingBlocksOpenOnContinueAndFreshShowsTheDraft) {
    leaveBlocksWaiting();
    // The expected count comes from the store, so the test does not depend on how 120 minutes are
    // cut into blocks.
    const auto waiting = pendingBlocks(state().blocks);
    store->openSessionPrompt();
    ASSERT_TRUE(model->hasWaiting());
    EXPECT_EQ(model->choice(), QStringLiteral("continue"));
    EXPECT_EQ(model->startLabel(), QStringLiteral("Continue"));
    EXPECT_EQ(model->preview().size(), static_cast<qsizetype>(waiting.size()));
    EXPECT_TRUE(
        model->continueBody().startsWith(QString::number(waiting.size()) + " blocks left · "));

    model->setChoice(QStringLiteral("new"));
    // Thirty minutes is far shorter than the session left waiting, so a different number of blocks
    // shows that the preview has moved from the waiting blocks to the draft.
    model->setMinutes(30);
    EXPECT_EQ(model->startLabel(), QStringLiteral("Start"));
    EXPECT_NE(model->preview().size(), static_cast<qsizetype>(waiting.size()));
    double shares = 0;
    for (const auto& block : model->preview())
        shares += block.toMap().value("share").toDouble();
    // Each share is a block's fraction of the whole preview. The tolerance covers rounding in the
    // floating-point sum.
    EXPECT_NEAR(shares, 1.0, 1e-9);
}

TEST_F(SessionPromptTest, TypedLengthRebuildsTheDraftAtOnce) {
    store->openSessionPrompt();
    LengthPickerState picker;
    picker.setMinutes(model->minutes());
    picker.setStart(model->start());
    // The QML engine calls this after it has set the initial properties. The picker is made by
    // hand here, so the test calls it once minutes and start are in place.
    picker.componentComplete();
    QObject::connect(&picker, &LengthPickerState::picked, model.get(),
                     &SessionPromptModel::setMinutes);
    picker.chooseCustom();

    // The spy is created after chooseCustom, so it counts only what the typed text causes.
    QSignalSpy preview(model.get(), &SessionPromptModel::previewChanged);
    QElapsedTimer timer;
    timer.start();
    // Picker and model live on one thread, so the connection runs directly: the text is read as 60
    // + 30 = 90 and the preview is rebuilt before this call returns. That is why the elapsed time
    // covers the whole path.
    picker.setCustomText(QStringLiteral("1h 30m"));
    const auto elapsed = timer.nsecsElapsed();
    EXPECT_EQ(preview.count(), 1);
    EXPECT_EQ(model->minutes(), 90);
    std::int64_t total = 0;
    for (const auto& block : model->preview()) {
        const QString tip = block.toMap().value("toolTip").toString();
        EXPECT_TRUE(tip.contains(" · ")) << tip.toStdString();
    }
    // Asks the store itself for a 90-minute draft and checks that its blocks fill the length
    // exactly.
    for (const auto& block : store->draftSession(90, "medium", store->suggestFocus(), {}))
        total += block.plannedMinutes;
    EXPECT_EQ(total, 90);
    // Recorded in the test report and not asserted, so a slow machine cannot fail the test.
    RecordProperty("keystrokeToPreviewMicroseconds", static_cast<int>(elapsed / 1000));

    // Text that cannot be read as a length picks nothing: no further preview signal comes and the
    // 90 minutes stay.
    picker.setCustomText(QStringLiteral("half an hour"));
    EXPECT_EQ(preview.count(), 1);
    EXPECT_EQ(model->minutes(), 90);
}

TEST_F(SessionPromptTest, EndsAroundCountsFromTheRunningBlocksEnd) {
    clock = at("2024-03-04", "14:00");
    store->startSession(120, false);
    store->runActiveFor(20);
    store->openSessionPrompt();
    EXPECT_EQ(static_cast<std::int64_t>(model->start()), at("2024-03-04", "14:20"));
    LengthPickerState picker;
    picker.setMinutes(60);
    picker.setStart(model->start());
    picker.componentComplete();
    // Counted from the running block's end at 14:20, sixty minutes finish at 15:20 and not at
    // 15:00.
    EXPECT_EQ(picker.statusLine(), QStringLiteral("1 h · ends around 15:20"));
}

TEST_F(SessionPromptTest, StarterOnlyWhenTheFirstBlockIsWork) {
    store->openSessionPrompt();
    EXPECT_TRUE(model->showStarter());
    model->close();

    // Waiting blocks whose first is a habit.
    addHabit("Walk", 10);
    store->reload();
    store->startSession(120, false);
    // Works through the leading work blocks. The next one is started by hand only if it is work
    // too, so a habit that reaches the front is left waiting for the prompt to find.
    while (state().active && state().active->block.kind == "work") {
        store->finishActive("completed");
        if (!pendingBlocks(state().blocks).empty() &&
            pendingBlocks(state().blocks).front().kind == "work")
            store->startBlock();
    }
    if (state().active)
        store->finishActive("completed");
    const auto waiting = pendingBlocks(state().blocks);
    ASSERT_FALSE(waiting.empty());
    store->openSessionPrompt();
    // Compared with the block that is really in front, so the check holds whichever kind the store
    // put there.
    EXPECT_EQ(model->showStarter(), waiting.front().kind == "work");
}

TEST_F(SessionPromptTest, StartingFreshRunsTheFirstBlockAndClosesThePrompt) {
    store->openSessionPrompt();
    model->setMinutes(45);
    EXPECT_TRUE(model->startSession(false));
    EXPECT_FALSE(model->open());
    EXPECT_EQ(state().plan->sessionMinutes, 45);
    EXPECT_EQ(storedBlock(state().active->block.id).status, "active");
}

TEST_F(SessionPromptTest, ContinuingWithTheStarterRunsTheStarterMinutes) {
    leaveBlocksWaiting();
    store->openSessionPrompt();
    EXPECT_TRUE(model->startSession(true));
    // The starter replaces the first block's own length. Settings hold minutes and the timer holds
    // milliseconds, hence the factor.
    EXPECT_EQ(state().active->timer.plannedMs, state().settings.starterMinutes * MINUTE_MS);
}

TEST_F(SessionPromptTest, ChangeThePlanClosesAndCarriesTheLength) {
    store->openSessionPrompt();
    model->setMinutes(75);
    // The result has the shape parseRoute splits into the path /plan and the query keys new and
    // minutes.
    EXPECT_EQ(model->changePlan(), QStringLiteral("/plan?new=1&minutes=75"));
    EXPECT_FALSE(state().sessionPromptOpen);
}

} // namespace
} // namespace gw::test
