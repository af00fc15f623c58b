// The mini timer: what the panel shows in each phase with the numbers on and off, and its buttons
// reaching the main window as timer commands.
#include "qt_printers.h"
#include "ticked_model_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/mini/mini_panel.h"
#include "ui/mini/mini_timer_model.h"

namespace gw::test {
namespace {

constexpr std::int64_t kStart = 1'700'000'000'000;
// The cases below lean on these lengths: wrap-up covers the last 5 minutes, a block may reach 90
// minutes in all, and an extension adds up to 15. Changing one changes the expected phases and
// labels.
const TimerConfig kConfig{5 * MINUTE_MS, 90 * MINUTE_MS, 15 * MINUTE_MS};

struct PanelCase {
    const char* name;
    int plannedMinutes;
    int pausedAtMinute; // 0: never paused
    int atMinute;
    bool showNumbers;
    const char* phase;
    const char* line;
    bool paused;
    const char* extendLabel;
    const char* openCommand;
};

class MiniPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(MiniPanelTest, LineAndButtonsFollowThePhase) {
    const PanelCase& c = GetParam();
    TimerState timer = startTimer(kStart, c.plannedMinutes);
    // A pause freezes the time left: paused at 22 of 25 minutes and looked at in minute 24, the
    // panel still shows 3:00. The paused phase also wins over wrap-up, which 3 minutes left would
    // otherwise mean.
    if (c.pausedAtMinute > 0)
        timer = pauseTimer(timer, kStart + c.pausedAtMinute * MINUTE_MS);
    const MiniTimerFeed feed{{"Thesis", "📚", "#2A9D8F"}, timer, kConfig, c.showNumbers};

    const MiniPanel panel = miniPanelFor(feed, kStart + c.atMinute * MINUTE_MS, englishTexts());

    EXPECT_TRUE(panel.running);
    EXPECT_EQ(panel.title, "Thesis");
    EXPECT_EQ(panel.phase, c.phase);
    EXPECT_EQ(panel.line, c.line);
    EXPECT_EQ(panel.paused, c.paused);
    EXPECT_EQ(panel.extendLabel, c.extendLabel);
    EXPECT_EQ(panel.openCommand, c.openCommand);
}

// With numbers off the line is empty while time remains, but the bell's question stays, as it
// holds no number. Past the planned end the open button sends wrap instead of open. The cap
// shortens an extension: 80 planned minutes leave 90 - 80 = 10, and 90 leave nothing, so the label
// goes.
INSTANTIATE_TEST_SUITE_P(
    Phases, MiniPanelTest,
    ::testing::Values(
        PanelCase{"RunningNumbers", 25, 0, 10, true, "focus", "15:00", false, "", "open"},
        PanelCase{"RunningNoNumbers", 25, 0, 10, false, "focus", "", false, "", "open"},
        PanelCase{"PausedNumbers", 25, 22, 24, true, "paused", "3:00", true, "", "open"},
        PanelCase{"PausedNoNumbers", 25, 22, 24, false, "paused", "", true, "", "open"},
        PanelCase{"WrapUpNumbers", 25, 0, 22, true, "wrapUp", "3:00", false, "+15 min", "open"},
        PanelCase{"WrapUpNoNumbers", 25, 0, 22, false, "wrapUp", "", false, "+15 min", "open"},
        PanelCase{"BellNumbers", 25, 0, 26, true, "bell", "Still flying?", false, "+15 min",
                  "wrap"},
        PanelCase{"BellNoNumbers", 25, 0, 26, false, "bell", "Still flying?", false, "+15 min",
                  "wrap"},
        PanelCase{"BellCapLeavesTen", 80, 0, 81, false, "bell", "Still flying?", false, "+10 min",
                  "wrap"},
        PanelCase{"BellAtTheCap", 90, 0, 91, true, "bell", "Still flying?", false, "", "wrap"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Comparing with a default-made panel covers the remaining fields too, so a new field must keep
// its default while no block runs.
TEST(MiniPanel, WithoutABlockOnlyTheIdleLineShows) {
    const MiniPanel panel = miniPanelFor(std::nullopt, kStart, englishTexts());
    EXPECT_FALSE(panel.running);
    EXPECT_EQ(panel, MiniPanel{});
}

TEST(MiniPanel, DiscLabelCountsWholeMinutesLeftRoundedUp) {
    const MiniTimerFeed feed{{"Thesis", "📚", "#2A9D8F"}, startTimer(kStart, 25), kConfig, true};
    // After 1 second 24:59 is left and counts as 25; after 24 minutes and 1 second 59 seconds are
    // left, which count as 1 and take the singular.
    EXPECT_EQ(miniPanelFor(feed, kStart + 1000, englishTexts()).discLabel, "25 minutes left");
    EXPECT_EQ(miniPanelFor(feed, kStart + 24 * MINUTE_MS + 1000, englishTexts()).discLabel,
              "1 minute left");
}

using MiniTimerModelTest = TickedModelTest<MiniTimerModel>;

TEST_F(MiniTimerModelTest, FollowsTheStoredBlockAndSendsItsButtonsAsTimerCommands) {
    EXPECT_FALSE(model->running());
    store->startSession(60, false);
    ASSERT_TRUE(model->running());
    EXPECT_EQ(model->phase(), QStringLiteral("focus"));
    // It counts on the shared second tick while the block runs, and rests while it stands still.
    ASSERT_TRUE(ticks.follows(model.get()));
    const double remaining = model->remaining();
    // Time moves first and the tick is sent by hand, so the model reads the new clock without a
    // real second passing.
    clock += MINUTE_MS;
    Q_EMIT ticks.ticked();
    EXPECT_LT(model->remaining(), remaining);

    store->togglePause();
    EXPECT_TRUE(model->paused());
    EXPECT_FALSE(ticks.follows(model.get()));

    for (const char* command : {"toggle", "extend", "open", "wrap", "hide-mini"}) {
        platform.broadcasts.clear();
        model->send(QString::fromLatin1(command));
        ASSERT_EQ(platform.broadcasts.size(), 1u) << command;
        EXPECT_EQ(platform.broadcasts[0].first, "timer-command");
        EXPECT_EQ(platform.broadcasts[0].second, command);
    }

    // The block is still paused here: sending toggle above broadcast a command and left the store
    // alone, so this call resumes it.
    store->togglePause();
    EXPECT_TRUE(ticks.follows(model.get()));
    store->finishActive("skipped");
    EXPECT_FALSE(model->running());
    EXPECT_FALSE(ticks.follows(model.get()));
}

} // namespace
} // namespace gw::test
