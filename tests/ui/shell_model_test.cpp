// The shell's model over a real store: the pill, the moment toast and its timing, the parking
// count, the shortcuts list, and a failed action reported instead of escaping.
#include "qt_printers.h"
#include "ticked_model_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/shell/shell_model.h"

#include <QSignalSpy>
#include <QTest>

namespace gw::test {
namespace {

using ShellModelTest = TickedModelTest<ShellModel>;

TEST_F(ShellModelTest, PillShowsTheRunningBlockAndItsTimeLeft) {
    EXPECT_FALSE(model->pillVisible());
    EXPECT_EQ(model->pillTime(), QString());

    store->startSession(60, false);
    ASSERT_TRUE(model->pillVisible());
    EXPECT_FALSE(model->pillTitle().isEmpty());
    // The planned length is pinned to 60 minutes here because the steps below count from it: 59
    // minutes on leaves "1m", and 2 more pass the end.
    const std::int64_t planned = state().active->timer.plannedMs / MINUTE_MS;
    ASSERT_EQ(planned, 60);
    EXPECT_EQ(model->pillTime(), QStringLiteral("1h 00m"));

    store->togglePause();
    EXPECT_EQ(model->pillTime(), QStringLiteral("⏸"));
    store->togglePause();
    // The clock stood still between the two togglePause calls, so the pause adds nothing and 60 -
    // 59 leaves one minute.
    advance(planned - 1);
    store->notifyChanged();
    EXPECT_EQ(model->pillTime(), QStringLiteral("1m"));

    // This makes 61 minutes of a 60-minute block, and the pill shows a tick instead of a negative
    // time while the block is still active.
    advance(2);
    store->notifyChanged();
    EXPECT_EQ(model->pillTime(), QStringLiteral("✓"));

    store->finishActive("completed");
    EXPECT_FALSE(model->pillVisible());
}

TEST_F(ShellModelTest, PillTimeIsAnnouncedOnlyWhenItsTextChanges) {
    store->startSession(60, false);
    // The spies start after the session does, so the pill's first appearance is not counted.
    QSignalSpy pill(model.get(), &ShellModel::pillChanged);
    QSignalSpy time(model.get(), &ShellModel::pillTimeChanged);
    store->notifyChanged();
    EXPECT_EQ(pill.count(), 0);
    EXPECT_EQ(time.count(), 0);
    // One minute less alters the time text but not the title or visibility, hence one
    // pillTimeChanged and no pillChanged.
    advance(1);
    store->notifyChanged();
    EXPECT_EQ(pill.count(), 0);
    EXPECT_EQ(time.count(), 1);
}

TEST_F(ShellModelTest, MomentTextComesFromTheCatalogueWithItsValues) {
    store->celebrate("celebrate", "blockDone", {{"minutes", 25}}, true);
    ASSERT_TRUE(model->momentVisible());
    EXPECT_EQ(model->momentText(), QStringLiteral("Nice flying! 25 minutes well spent."));
    EXPECT_EQ(model->momentPose(), QStringLiteral("celebrate"));
    EXPECT_TRUE(model->momentConfetti());
    model->dismissMoment();
    EXPECT_FALSE(model->momentVisible());
}

TEST_F(ShellModelTest, SecondMomentReplacesTheFirstWithItsOwnFullWait) {
    store->celebrate("nod", "taskDone");
    const int first = model->momentKey();
    // The second moment starts 1200 ms before the first would end. The 1600 ms wait below then
    // reaches about 400 ms past that end, so a wait that was not restarted would already have
    // hidden the toast.
    QTest::qWait(ShellModel::kMomentWaitMs - 1200);
    store->celebrate("nod", "tiny");
    EXPECT_NE(model->momentKey(), first);
    EXPECT_EQ(model->momentText(), QStringLiteral("Tiny counts."));
    // Past the first moment's end, the second one still shows.
    QTest::qWait(1600);
    EXPECT_TRUE(model->momentVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!model->momentVisible(), ShellModel::kMomentWaitMs);
}

TEST_F(ShellModelTest, ParkingCountFollowsTheStoreAndStaysQuietOtherwise) {
    QSignalSpy parking(model.get(), &ShellModel::parkingOpenChanged);
    store->capture("call the bank");
    EXPECT_EQ(model->parkingOpen(), 1);
    EXPECT_EQ(parking.count(), 1);
    store->notifyChanged();
    EXPECT_EQ(parking.count(), 1);
}

TEST_F(ShellModelTest, ShortcutsListTheFormattedHotkeysInOrder) {
    const QVariantList rows = model->shortcuts();
    ASSERT_EQ(rows.size(), 10);
    const auto row = [&](int i) { return rows[i].toMap(); };
    EXPECT_EQ(row(0)["keys"].toString(), QStringLiteral("Ctrl+Shift+Space"));
    EXPECT_EQ(row(0)["text"].toString(), QStringLiteral("Park a thought from any app"));
    EXPECT_EQ(row(1)["keys"].toString(), QStringLiteral("Ctrl+Shift+P"));
    EXPECT_EQ(row(7)["keys"].toString(), QStringLiteral("Ctrl+1–9"));
    EXPECT_EQ(row(9)["text"].toString(), QStringLiteral("Open help"));

    QSignalSpy hotkeys(model.get(), &ShellModel::hotkeysChanged);
    store->updateSettings({{"hotkeyCapture", "Alt+K"}});
    EXPECT_EQ(hotkeys.count(), 1);
    EXPECT_EQ(model->captureHotkey(), QStringLiteral("Alt+K"));
}

// A browser tab hears the global keys only while it has the keyboard, and its rows say so.
TEST_F(ShellModelTest, GlobalRowsSayWhereTheKeysAreHeard) {
    struct Case {
        const char* kind;
        const char* capture;
        const char* startPause;
    };
    const Case cases[] = {
        {"desktop", "Park a thought from any app", "Start or pause from any app"},
        {"web", "Park a thought while this tab has the keyboard",
         "Start or pause while this tab has the keyboard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        platform.platformKind = c.kind;
        store->notifyChanged();
        const QVariantList rows = model->shortcuts();
        ASSERT_GE(rows.size(), 3);
        EXPECT_EQ(rows[0].toMap()["text"].toString(), c.capture);
        EXPECT_EQ(rows[0].toMap()["keys"].toString(), "Ctrl+Shift+Space");
        EXPECT_EQ(rows[1].toMap()["text"].toString(), c.startPause);
        EXPECT_EQ(rows[2].toMap()["text"].toString(), "Start or pause");
    }
}

TEST_F(ShellModelTest, GlobalShortcutsShowAsTheDesktopHoldsThem) {
    struct Case {
        const char* what;
        nlohmann::json status;
        const char* captureKeys;
        const char* captureCommand;
        const char* startPauseKeys;
        const char* startPauseCommand;
    };
    const nlohmann::json none = nlohmann::json::object();
    const Case cases[] = {
        {"held", {{"refused", none}}, "Ctrl+Shift+Space", "", "Ctrl+Shift+P", ""},
        // Another program holds the keys: the user can still choose others here.
        {"taken",
         {{"refused", {{"CommandOrControl+Shift+Space", "taken"}}}},
         "Ctrl+Shift+Space",
         "",
         "Ctrl+Shift+P",
         ""},
        {"no global shortcuts on this desktop",
         {{"refused", {{"CommandOrControl+Shift+Space", "unsupported"}}}},
         "",
         "gladwhirl --capture",
         "",
         "gladwhirl --start-pause"},
        {"keys the desktop gave",
         {{"refused", none}, {"given", {{"CommandOrControl+Shift+Space", "Ctrl+Alt+K"}}}},
         "Ctrl+Alt+K",
         "",
         "Ctrl+Shift+P",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.broadcast("shortcut-status", c.status);
        const QVariantList rows = model->shortcuts();
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(model->captureHotkey(), c.captureKeys);
        EXPECT_EQ(rows[0].toMap()["keys"].toString(), c.captureKeys);
        EXPECT_EQ(rows[0].toMap()["command"].toString(), c.captureCommand);
        EXPECT_EQ(rows[1].toMap()["keys"].toString(), c.startPauseKeys);
        EXPECT_EQ(rows[1].toMap()["command"].toString(), c.startPauseCommand);
        EXPECT_EQ(rows[2].toMap()["command"].toString(), "") << "in-app keys never change";
    }

    // Only a change the list shows is announced.
    QSignalSpy hotkeys(model.get(), &ShellModel::hotkeysChanged);
    platform.broadcast("shortcut-status", cases[3].status);
    EXPECT_EQ(hotkeys.count(), 0);
    platform.broadcast("shortcut-status", cases[2].status);
    EXPECT_EQ(hotkeys.count(), 1);
}

TEST_F(ShellModelTest, FailedActionIsShownAndChangesNothing) {
    store->startSession(60, false);
    // Without the events table the action cannot record its event, which forces a failure inside
    // togglePause. The call goes through the model, which has to turn the exception into a failure
    // text while the timer stays Running.
    db->execute("DROP TABLE events");
    model->togglePause();
    EXPECT_FALSE(failures.text().isEmpty());
    EXPECT_EQ(failures.serial(), 1);
    EXPECT_EQ(state().active->timer.status, TimerStatus::Running);
    EXPECT_NE(model->pillTime(), QStringLiteral("⏸"));
    failures.dismiss();
    EXPECT_TRUE(failures.text().isEmpty());
}

} // namespace
} // namespace gw::test
