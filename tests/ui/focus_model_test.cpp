// The Focus screen's model over a real store: the running block's texts and steps at each
// moment, the keys as the window delivers them, a task or habit removed during its block, the
// note for next time, the view after a block ends, its clock, and the away check-in.
#include "qt_printers.h"
#include "ticked_model_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/focus/away_model.h"
#include "ui/focus/focus_model.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <deque>

namespace gw::test {
namespace {

class FocusModelTest : public TickedModelTest<FocusModel, true> {
protected:
    Project project(const std::string& nextStep = "") {
        return store->createProject(NewProject{"Thesis", "#2A9D8F", "📚", nextStep, 1});
    }
    // Kind and label stay at their defaults, which is what makes the model report the block type
    // as "project". The project has to exist already, because the block refers to it by id.
    static NewBlock projectBlock(const Project& p, std::int64_t minutes = 25) {
        NewBlock block;
        block.projectId = std::optional<std::string>(p.id);
        block.minutes = minutes;
        return block;
    }
    // Adds the block to today's plan and starts it.
    void run(const NewBlock& block, std::optional<int> starter = std::nullopt) {
        // The ASSERT in here returns from this helper only, so a test carries on after a failed
        // lookup. The starter value, when given, is passed on to startBlock as the length of a
        // short first stretch.
        store->addBlock(block);
        const auto& blocks = state().blocks;
        // The new block is found by its properties rather than by an id. Searching from the end
        // prefers the latest match, and the "planned" check passes over blocks that already ran,
        // such as the first thesis block when a second one is started in the same test.
        const auto added = std::find_if(blocks.rbegin(), blocks.rend(), [&](const Block& b) {
            return b.status == "planned" && b.kind == block.kind && b.label == block.label;
        });
        ASSERT_NE(added, blocks.rend());
        store->startBlock(added->id, starter);
    }
    // Lets time pass as the screen sees it: the model's clock ticks.
    void pass(std::int64_t minutes) {
        // Moving the clock alone changes nothing on the model; the notification makes it look at
        // the time again. The whole span goes by in one jump, so pass(25) takes a fresh 25-minute
        // block straight to the bell without the model seeing the wrap-up minutes in between.
        advance(minutes);
        store->notifyChanged();
    }
    QString timerText(const char* key) const { return model->timer().value(key).toString(); }
    // A key that the map lacks gives an invalid QVariant, which reads as false or as an empty
    // string. A check for false therefore doesn't show that the key exists; pair it with a check
    // for true elsewhere.
    QVariant step(const char* key) const { return model->steps().value(key); }
    QString blockText(const char* key) const { return model->block().value(key).toString(); }

    // sendEvent delivers synchronously and directly to the window, so the outcome can be checked
    // on the next line and the window needs neither to be shown nor to have focus. attachKeys must
    // have been called with this window first.
    void press(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QGuiApplication::sendEvent(&window, &event);
    }

    QWindow window;
};

TEST_F(FocusModelTest, ProjectBlockShowsWhereItWasLeftOffAndItsDisc) {
    run(projectBlock(project("Next: the intro")));
    EXPECT_EQ(model->view(), QStringLiteral("running"));
    EXPECT_EQ(blockText("type"), QStringLiteral("project"));
    EXPECT_EQ(blockText("purposeLabel"), QStringLiteral("Where you left off"));
    EXPECT_EQ(blockText("purposeText"), QStringLiteral("Next: the intro"));
    EXPECT_EQ(timerText("clockText"), QStringLiteral("25:00"));
    EXPECT_EQ(timerText("phaseText"), QStringLiteral("Focus time"));
    EXPECT_EQ(timerText("label"), QStringLiteral("25 minutes left"));
    // After 24 of 25 minutes one is left, which covers both the singular wording and the change of
    // phase.
    pass(24);
    EXPECT_EQ(timerText("label"), QStringLiteral("1 minute left"));
    EXPECT_EQ(timerText("phaseText"), QStringLiteral("Wrap-up time"));
}

TEST_F(FocusModelTest, ProjectWithoutANoteInvitesAnyFirstMove) {
    run(projectBlock(project()));
    EXPECT_EQ(blockText("purposeText"),
              QStringLiteral("Pick any small first move. It doesn't have to be the right one."));
    EXPECT_EQ(
        blockText("notePlaceholder"),
        QStringLiteral("e.g. Halfway through chapter 3's intro. Next: the example about Lisbon."));
}

TEST_F(FocusModelTest, AtTheBellTheCentreCountsUpFromZeroAndNoMinutesAreLeft) {
    run(projectBlock(project()));
    pass(25);
    EXPECT_EQ(timerText("phase"), QStringLiteral("bell"));
    EXPECT_EQ(timerText("clockText"), QStringLiteral("+0:00"));
    EXPECT_EQ(timerText("label"), QStringLiteral("0 minutes left"));
    EXPECT_EQ(step("bellCard").toString(), QStringLiteral("stillFlying"));
    EXPECT_EQ(step("bellTitle").toString(), QStringLiteral("Still flying?"));
    // Only the fixture clock moves here, with no notification to the model. One minute plus 7000
    // ms past the bell should read +1:07.
    advance(1);
    clock += 7000;
    // qWait runs the event loop for a little longer than one tick interval. The refresh has to
    // come from a timer, which is what this part checks.
    QTest::qWait(FocusModel::kTickMs + 200);
    EXPECT_EQ(timerText("clockText"), QStringLiteral("+1:07"));
}

TEST_F(FocusModelTest, StarterBlockHasNoHeadsUpAndRingsWithTheStarterText) {
    store->updateSettings({{"starterMinutes", 3}});
    // The planned block is 25 minutes long, but the starter value of 3 moves the bell to the third
    // minute. The heading repeats that number.
    run(projectBlock(project()), 3);
    QSignalSpy headsUp(model.get(), &FocusModel::headsUp);
    // Going minute by minute gives the model a chance to raise the heads-up at each step; one jump
    // of three minutes would go past those moments unseen. The third pass lands on the bell.
    for (int minute = 0; minute < 3; ++minute) {
        pass(1);
        EXPECT_FALSE(step("noteCard").toBool()) << minute;
    }
    EXPECT_EQ(headsUp.count(), 0);
    EXPECT_EQ(step("bellCard").toString(), QStringLiteral("starter"));
    EXPECT_EQ(step("bellTitle").toString(),
              QStringLiteral("3 minutes done. Starting was the hard part."));
    EXPECT_EQ(step("bellBody").toString(),
              QStringLiteral("Keep going for 15 more minutes, or land here. Both count."));
}

TEST_F(FocusModelTest, HeadsUpOpensTheNoteOnceWhenWrapUpTimeBegins) {
    run(projectBlock(project()));
    QSignalSpy headsUp(model.get(), &FocusModel::headsUp);
    // The boundary is pinned from both sides: with 3 of 25 minutes left there is no card, and with
    // 2 left there is.
    pass(22);
    EXPECT_FALSE(step("noteCard").toBool());
    pass(1);
    EXPECT_TRUE(step("noteCard").toBool());
    EXPECT_FALSE(step("noteKeepGoing").toBool());
    // A second update inside wrap-up time must not raise the signal again, so the count stays at
    // one although the phase has now been seen twice.
    pass(1);
    EXPECT_EQ(headsUp.count(), 1);
}

TEST_F(FocusModelTest, NoteTypedAtTheHeadsUpComesBackAfterTheBell) {
    run(projectBlock(project()));
    pass(23);
    ASSERT_TRUE(step("noteCard").toBool());
    model->setNote(QStringLiteral("Next: the intro"));
    // 23 + 3 = 26 minutes, one past the bell. The bell card takes the place of the note, but the
    // typed text is kept in the model, so opening the wrap-up step brings both back.
    pass(3);
    EXPECT_FALSE(step("noteCard").toBool());
    EXPECT_EQ(step("bellCard").toString(), QStringLiteral("stillFlying"));
    model->openWrap();
    EXPECT_TRUE(step("noteCard").toBool());
    EXPECT_FALSE(step("noteKeepGoing").toBool()) << "no Keep going at the bell";
    EXPECT_EQ(model->note(), QStringLiteral("Next: the intro"));
}

TEST_F(FocusModelTest, KeysActOnTheRunningBlockByType) {
    struct Case {
        const char* name;
        // The block is made by a function rather than stored, so a project is created only when
        // its case runs, after SetUp has prepared the store.
        std::function<NewBlock()> block;
        int key;
        const char* text;
        // What follows: the wrap-up step's card, or the block finished.
        const char* expect;
    };
    const auto projectWork = [this] { return projectBlock(project()); };
    const auto quickTasks = [] {
        NewBlock b;
        b.label = "tasks";
        b.minutes = 20;
        return b;
    };
    const auto rest = [] {
        NewBlock b;
        b.kind = "break";
        b.minutes = 5;
        return b;
    };
    const Case cases[] = {
        {"W on project work opens the note", projectWork, Qt::Key_W, "w", "noteCard"},
        {"W on quick tasks asks to wrap up", quickTasks, Qt::Key_W, "w", "taskStep"},
        {"W on a break finishes it", rest, Qt::Key_W, "w", "finished"},
        {"S skips", projectWork, Qt::Key_S, "s", "skipped"},
        {"Space pauses", projectWork, Qt::Key_Space, " ", "paused"},
        {"E extends", projectWork, Qt::Key_E, "e", "extended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store. Opening the wrap-up step, pausing and extending all leave the
        // block active, so it is ended here before the next one starts; skipping, and W on a
        // break, have already ended theirs.
        if (state().active)
            store->finishActive("skipped");
        run(c.block());
        model->attachKeys(&window);
        press(c.key, QString::fromLatin1(c.text));
        // Detaching pairs with the attach above, so each case hooks the window once and its key
        // press is handled once.
        model->attachKeys(nullptr);
        const std::string expect = c.expect;
        // For these two cases the expected value is also the key to look up in the steps map. The
        // other values are just names for the branches below.
        if (expect == "noteCard" || expect == "taskStep") {
            EXPECT_TRUE(step(c.expect).toBool());
            EXPECT_TRUE(step("wrapOpen").toBool());
        } else if (expect == "finished") {
            ASSERT_TRUE(state().lastFinished);
            EXPECT_EQ(state().lastFinished->status, "done");
            EXPECT_EQ(model->view(), QStringLiteral("transition"));
        } else if (expect == "skipped") {
            ASSERT_TRUE(state().lastFinished);
            EXPECT_EQ(state().lastFinished->status, "skipped");
        } else if (expect == "paused") {
            EXPECT_EQ(state().active->timer.status, TimerStatus::Paused);
        } else {
            EXPECT_EQ(state().active->timer.extensions, 1);
        }
    }
}

TEST_F(FocusModelTest, KeysWithCommandOrControlAreLeftAlone) {
    run(projectBlock(project()));
    model->attachKeys(&window);
    // S would end the block and Space would pause it, so a block that is still running shows that
    // neither key was acted on.
    press(Qt::Key_S, QStringLiteral("s"), Qt::ControlModifier);
    press(Qt::Key_Space, QStringLiteral(" "), Qt::AltModifier);
    EXPECT_EQ(state().active->timer.status, TimerStatus::Running);
    model->attachKeys(nullptr);
}

TEST_F(FocusModelTest, ExtendKeyClosesTheNoteButTheHeadsUpKeepsItInWrapUpTime) {
    // One minute is too little to leave wrap-up time. The card already shows with two minutes left
    // (25 - 23 in the heads-up test), which is exactly what remains after the second extension
    // below.
    store->updateSettings({{"extendMinutes", 1}});
    run(projectBlock(project()));
    model->openWrap();
    model->extendAndClose();
    // wrapOpen is the step as opened by hand, while noteCard also shows by itself in wrap-up time.
    // They are checked separately because extending closes the first but can leave the second in
    // place.
    EXPECT_FALSE(step("wrapOpen").toBool());
    EXPECT_FALSE(step("noteCard").toBool());

    pass(25); // one minute left of 26: wrap-up time
    model->openWrap();
    model->extendAndClose(); // two minutes left of 27: still wrap-up time
    EXPECT_FALSE(step("wrapOpen").toBool());
    EXPECT_TRUE(step("noteCard").toBool());
    EXPECT_FALSE(step("noteKeepGoing").toBool());
}

TEST_F(FocusModelTest, SavedNoteBecomesTheNextStepAndTheTransitionFollows) {
    const Project thesis = project();
    run(projectBlock(thesis));
    // This is planned while the first block runs, so that something is left to offer afterwards.
    store->addBlock(projectBlock(thesis, 30));
    model->openWrap();
    model->setNote(QStringLiteral("Next: the intro"));
    model->saveNoteAndFinish();
    EXPECT_EQ(store->state().projects.front().nextStep, "Next: the intro");
    EXPECT_EQ(model->view(), QStringLiteral("transition"));
    EXPECT_EQ(model->transition().value("title").toString(), QStringLiteral("Nice flying!"));
    EXPECT_EQ(model->transition().value("pose").toString(), QStringLiteral("celebrate"));
    ASSERT_TRUE(model->transition().value("hasNext").toBool());
    // The only block added after the running one is project work, yet the next one offered isn't
    // work. A test that needs work to come next should finish a break first, as the parking review
    // test does.
    EXPECT_FALSE(model->transition().value("isWork").toBool()) << "a habit or break comes first";
}

TEST_F(FocusModelTest, FailedSaveKeepsTheNoteAndTheBlock) {
    run(projectBlock(project()));
    model->openWrap();
    model->setNote(QStringLiteral("Next: the intro"));
    // Dropping the table makes the store's write fail for real. It happens once the block is
    // running and the note is typed, so that only the save is affected.
    db->execute("DROP TABLE events");
    model->saveNoteAndFinish();
    EXPECT_FALSE(failures.text().isEmpty());
    // The view, the text and the open step must all survive a failed save, so that the user can
    // try again without typing the note a second time.
    EXPECT_EQ(model->view(), QStringLiteral("running"));
    EXPECT_EQ(model->note(), QStringLiteral("Next: the intro"));
    EXPECT_TRUE(step("wrapOpen").toBool());
}

TEST_F(FocusModelTest, ANoteForAProjectThatIsGoneIsNotClaimedSaved) {
    const Project thesis = project();
    run(projectBlock(thesis));
    // Another window removed the project while its block ran.
    repos->projects.remove(thesis.id);
    store->init();
    model->openWrap();
    model->setNote(QStringLiteral("Next: the intro"));
    model->saveNoteAndFinish();

    EXPECT_EQ(model->view(), QStringLiteral("transition")) << "the block is finished all the same";
    EXPECT_EQ(failures.text().toStdString(), t("focus.noteNotSaved"));
    const auto events = repos->events.listAll();
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const EventRecord& event) {
        return event.type == "breadcrumb_saved";
    }));
}

TEST_F(FocusModelTest, ANoteSavedOnALockedFileWaitsThenGoesThroughOrKeepsTheNote) {
    std::deque<std::function<void()>> retries;
    db->setBusyTimeout(ActionQueue::kBusySliceMs);
    store->actions().setDefer(
        [&](std::int64_t, std::function<void()> retry) { retries.push_back(std::move(retry)); });
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "freed while it waits" : "held throughout");
        const Project thesis = project();
        run(projectBlock(thesis));
        model->openWrap();
        model->setNote(QStringLiteral("Next: the intro"));
        auto holder = std::make_unique<Database>(path);
        holder->execute("BEGIN EXCLUSIVE");

        model->saveNoteAndFinish();
        // Waiting for the lock: nothing is shown yet and the block still runs.
        EXPECT_TRUE(failures.text().isEmpty());
        EXPECT_EQ(model->view(), QStringLiteral("running"));
        ASSERT_EQ(retries.size(), 1u);
        if (freed) {
            holder->execute("COMMIT");
        }
        while (!retries.empty()) {
            auto retry = std::move(retries.front());
            retries.pop_front();
            retry();
        }

        if (freed) {
            EXPECT_TRUE(failures.text().isEmpty());
            EXPECT_EQ(model->view(), QStringLiteral("transition"));
            EXPECT_EQ(repos->projects.get(thesis.id)->nextStep, "Next: the intro");
        } else {
            EXPECT_EQ(failures.text(), QStringLiteral("database is locked"));
            EXPECT_EQ(model->view(), QStringLiteral("running"));
            EXPECT_EQ(model->note(), QStringLiteral("Next: the intro"));
            EXPECT_TRUE(step("wrapOpen").toBool());
            holder->execute("COMMIT");
        }
    }
}

TEST_F(FocusModelTest, NewBlockStartsWithAClosedStepAndAnEmptyNote) {
    const Project thesis = project();
    run(projectBlock(thesis));
    model->openWrap();
    model->setNote(QStringLiteral("half a thought"));
    // The block is ended through the store, not through the model's own finishing methods. The
    // reset must therefore come from noticing a different block, not from the path that saves a
    // note.
    store->finishActive("completed");
    run(projectBlock(thesis));
    EXPECT_FALSE(step("wrapOpen").toBool());
    EXPECT_TRUE(model->note().isEmpty());
}

TEST_F(FocusModelTest, RemovedTaskLeavesTheBlocksTitleAndOnlyTheWrapUpQuestion) {
    const Task grant = store->createTask(task("Draft the grant summary", "today", "block"));
    NewBlock block;
    block.taskId = grant.id;
    block.minutes = 30;
    run(block);
    EXPECT_EQ(blockText("purposeText"), QStringLiteral("Draft the grant summary"));
    model->openWrap();
    EXPECT_TRUE(step("taskDoneAsk").toBool());
    EXPECT_EQ(blockText("taskPrompt"), QStringLiteral("Done with \"Draft the grant summary\"?"));

    // The task goes while its wrap-up step is open. The question about the task disappears, but
    // the step itself has to stay, or there would be no way to finish from it.
    store->letGoTask(grant.id);
    EXPECT_FALSE(step("taskDoneAsk").toBool());
    EXPECT_TRUE(step("taskStep").toBool());
    EXPECT_EQ(blockText("purposeText"), blockText("title"));
    // Finishing as done must also work with no task left to mark: the block ends and no failure is
    // reported.
    model->taskDoneAndFinish();
    EXPECT_TRUE(failures.text().isEmpty()) << failures.text().toStdString();
    EXPECT_EQ(model->view(), QStringLiteral("transition"));
}

TEST_F(FocusModelTest, RemovedHabitShowsNoVersionsButStillAsks) {
    HabitFields fields;
    fields.name = "Walk";
    fields.tinyVersion = "Step outside";
    const Habit habit = store->createHabit(fields);
    NewBlock block;
    block.kind = "habit";
    block.habitId = habit.id;
    block.minutes = 10;
    run(block);
    EXPECT_TRUE(model->block().value("hasHabit").toBool());
    EXPECT_EQ(blockText("habitTiny"), QStringLiteral("Step outside"));
    // The block keeps running after its habit is removed. Only the habit's details vanish; the
    // question at the bell depends on the block's kind, so it still appears after 10 minutes.
    store->removeHabit(habit.id);
    EXPECT_FALSE(model->block().value("hasHabit").toBool());
    pass(10);
    EXPECT_TRUE(step("habitStep").toBool());
    model->finishHabit(QStringLiteral("full"));
    EXPECT_EQ(model->view(), QStringLiteral("transition"));
    EXPECT_EQ(model->transition().value("title").toString(),
              QStringLiteral("Back from your break"));
}

TEST_F(FocusModelTest, QuickTasksFirstIsEmphasisedAndTickingPromotesTheNext) {
    const Task first = store->createTask(task("Reply to Sam", "today"));
    store->createTask(task("Book the dentist", "today"));
    NewBlock block;
    block.label = "tasks";
    block.minutes = 20;
    run(block);
    // The rows are fetched anew at each call, so the checks after the tick see the updated list
    // rather than an earlier copy.
    const auto rows = [&] { return model->quickTasks()->rows(); };
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_TRUE(rows()[0].value("first").toBool());
    EXPECT_EQ(rows()[0].value("checkName").toString(), QStringLiteral("Done: Reply to Sam"));
    // Ticking moves the row from the open list to the ticked one, and the emphasis passes to
    // whichever row is now at the top.
    model->setTaskDone(QString::fromStdString(first.id), true);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].value("title").toString(), QStringLiteral("Book the dentist"));
    EXPECT_TRUE(rows()[0].value("first").toBool());
    ASSERT_EQ(model->tickedTasks()->rows().size(), 1u);
    EXPECT_EQ(model->tickedTasks()->rows()[0].value("checkName").toString(),
              QStringLiteral("Not done yet: Reply to Sam"));
}

TEST_F(FocusModelTest, ClockRunsOnlyWhileABlockRuns) {
    EXPECT_FALSE(model->clockRunning());
    run(projectBlock(project()));
    EXPECT_TRUE(model->clockRunning());
    store->togglePause();
    EXPECT_FALSE(model->clockRunning());
    store->togglePause();
    // A hidden Focus screen draws no disc.
    model->setActive(false);
    EXPECT_FALSE(model->clockRunning());
    // Pausing and resuming while hidden leaves the block running, so the clock must start again as
    // soon as the screen is active, without a further change in the store.
    store->togglePause();
    store->togglePause();
    model->setActive(true);
    EXPECT_TRUE(model->clockRunning());
    store->finishActive("completed");
    EXPECT_FALSE(model->clockRunning());
}

TEST_F(FocusModelTest, NothingRunningOffersASessionOrTheNextBlock) {
    EXPECT_EQ(model->view(), QStringLiteral("nothing"));
    EXPECT_FALSE(model->nothing().value("live").toBool());
    EXPECT_EQ(model->nothing().value("startText").toString(), QStringLiteral("Start a session"));
    project();
    store->startSession(120, false);
    store->finishActive("completed");
    // While a last finished block is recorded the view is the transition, so it has to be cleared
    // to reach "nothing" with a session still live.
    store->clearLastFinished();
    EXPECT_EQ(model->view(), QStringLiteral("nothing"));
    EXPECT_TRUE(model->nothing().value("live").toBool());
    EXPECT_EQ(model->nothing().value("startText").toString(), QStringLiteral("Start"));
    // The argument asks for the short start: the timer is planned for 5 minutes instead of the
    // block's own length.
    model->quickStart(true);
    ASSERT_TRUE(state().active);
    EXPECT_EQ(state().active->timer.plannedMs, 5 * MINUTE_MS);
}

TEST_F(FocusModelTest, TransitionShowsTheNextWorkBlocksNoteAndTheParkingReview) {
    const Project thesis = project("Next: the intro");
    NewBlock rest;
    rest.kind = "break";
    rest.minutes = 5;
    run(rest);
    store->addBlock(projectBlock(thesis, 30));
    store->capture("call the bank");
    store->finishActive("completed");
    // This is a copy taken at this moment. The check after the settings change has to ask the
    // model again, because t would still hold the old value.
    const QVariantMap t = model->transition();
    EXPECT_EQ(t.value("title").toString(), QStringLiteral("Back from your break"));
    EXPECT_EQ(t.value("pose").toString(), QStringLiteral("nod"));
    EXPECT_EQ(t.value("note").toString(), QStringLiteral("Next: the intro"));
    EXPECT_EQ(t.value("minutesText").toString(), QStringLiteral("30 min"));
    EXPECT_TRUE(t.value("isWork").toBool());
    EXPECT_TRUE(t.value("parkingReview").toBool());
    store->updateSettings({{"featureFlags", {{"parkingReviewAtTransitions", false}}}});
    EXPECT_FALSE(model->transition().value("parkingReview").toBool());
    model->startNext(true);
    ASSERT_TRUE(state().active);
    // The block that starts must be the one the transition announced, found here by its project.
    EXPECT_EQ(state().active->block.projectId, thesis.id);
    EXPECT_EQ(model->view(), QStringLiteral("running"));
}

TEST_F(FocusModelTest, LastBlockEndsTheSessionAndBackToTodayClearsIt) {
    run(projectBlock(project()));
    store->finishActive("skipped");
    EXPECT_FALSE(model->transition().value("hasNext").toBool());
    EXPECT_EQ(model->transition().value("title").toString(), QStringLiteral("All good. Onward."));
    model->startAnotherSession();
    EXPECT_TRUE(state().sessionPromptOpen);
    // Going back clears the last finished block, and with nothing active either, the view falls
    // through to "nothing".
    model->backToToday();
    EXPECT_FALSE(state().lastFinished);
    EXPECT_EQ(model->view(), QStringLiteral("nothing"));
}

class AwayModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        away = std::make_unique<AwayModel>(failures, [this] { return clock; });
        away->follow(store.get());
    }
    void TearDown() override {
        away.reset();
        StoreTest::TearDown();
    }
    ActionFailures failures;
    std::unique_ptr<AwayModel> away;
};

TEST_F(AwayModelTest, PausingTheAbsenceLeavesTheTimeLeftAsBefore) {
    store->createProject(NewProject{"Thesis", "#2A9D8F", "📚", "", 1});
    store->startSession(40, false);
    const TimerConfig config = timerConfigFrom(state().settings);
    // Taken before the clock moves. The test later compares against this number rather than a
    // fixed one, so it doesn't depend on how the session splits its 40 minutes.
    const std::int64_t before = viewTimer(state().active->timer, clock, config).remainingMs;
    advance(25);
    // The gap equals the time just advanced, so leaving it out of the block has to cancel the
    // advance exactly: 25 minutes pass and 25 are treated as paused.
    store->setAwayGap(25 * MINUTE_MS);
    EXPECT_TRUE(away->open());
    EXPECT_EQ(away->body().toStdString(),
              "Looks like you stepped away for about 25 minutes while this block was running. "
              "Count that time?");
    away->resolve(false);
    EXPECT_FALSE(away->open());
    EXPECT_EQ(viewTimer(state().active->timer, clock, config).remainingMs, before);
}

TEST_F(AwayModelTest, CountingTheAbsenceClosesTheQuestion) {
    store->createProject(NewProject{"Thesis", "#2A9D8F", "📚", "", 1});
    store->startSession(40, false);
    // 119 seconds is just short of two minutes, so "about 2 minutes" needs rounding; cutting off
    // the fraction would give 1.
    store->setAwayGap(90'000 + 29'000);
    EXPECT_NE(away->body().indexOf(QStringLiteral("about 2 minutes")), -1);
    away->resolve(true);
    EXPECT_FALSE(away->open());
    // Counting the time means that none of it is booked as a pause, so the block's paused total
    // stays at zero.
    EXPECT_EQ(state().active->timer.pausedTotalMs, 0);
}

} // namespace
} // namespace gw::test
