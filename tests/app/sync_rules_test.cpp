/*
 * Checks the functions that turn an AppState and a moment in milliseconds into tray status, alarm
 * plan and focus noise, along with the timer feed, which takes no time argument. The fixture
 * starts with one project, one habit and no active block or day plan; activate() then puts a block
 * on a timer started at T. Tests move the clock by passing a later moment, so block length, offset
 * from T and settings decide the expected result. GoogleTest builds a new fixture for each test,
 * so changes to state don't leak between them.
 */
#include "app/sync_rules.h"

#include "core/dates.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Milliseconds per minute, so T + 25 * MIN is the moment a 25-minute block rings.
constexpr std::int64_t MIN = 60'000;
// A weekday morning, well before the default end of the working day.
const std::int64_t T = atClockTime("2024-03-12", "10:00");

struct SyncRulesTest : ::testing::Test {
    SyncRulesTest() {
        Project project;
        project.id = "p1";
        project.name = "Writing";
        project.icon = "📚";
        project.colour = "#2a9d8f";
        state.projects = {project};
        Habit habit;
        habit.id = "h1";
        habit.name = "Walk";
        habit.icon = "🚶";
        state.habits = {habit};
        // The same date as T; the expected day-end alarm falls on this date too.
        state.today = "2024-03-12";
    }

    // A running block of `minutes` started at T.
    void activate(std::string kind, std::int64_t minutes) {
        Block block;
        block.id = "b1";
        block.kind = kind;
        block.status = "active";
        // A break gets neither id, yet BellTextsByKind still expects a readable title for it,
        // "Short break".
        if (kind == "work") {
            block.projectId = "p1";
        } else if (kind == "habit") {
            block.habitId = "h1";
        }
        // Replaces any earlier active block, which lets the table-driven tests call this once per
        // case. The timer starts at T whatever moment the test asks about later.
        state.active = ActiveBlock{block, startTimer(T, static_cast<int>(minutes), "b1", kind)};
    }

    // Keeps the plan's order, so comparing the result checks the sequence of alarms as well as
    // which ones are present.
    std::vector<std::string> ids(std::int64_t now) const {
        std::vector<std::string> out;
        for (const auto& alarm : alarmPlanFor(state, now, englishTexts())) {
            out.push_back(alarm.id);
        }
        return out;
    }

    AppState state;
};

TEST_F(SyncRulesTest, NoActiveBlockIsIdle) {
    const TrayStatus status = trayStatusFor(state, T, englishTexts());
    EXPECT_EQ(status.tooltip, "Gladwhirl: ready when you are");
    EXPECT_EQ(status.state, "idle");
    EXPECT_EQ(status.title, "");
    EXPECT_FALSE(status.endsAt);
    EXPECT_TRUE(alarmPlanFor(state, T, englishTexts()).empty());
    EXPECT_TRUE(timerFeed(state, englishTexts())["active"].is_null());
}

TEST_F(SyncRulesTest, RunningWorkBlock) {
    activate("work", 25);
    // One millisecond past the first minute leaves 23 min 59.999 s. The tooltip must round up to
    // 24; rounding down would give 23.
    const TrayStatus status = trayStatusFor(state, T + MIN + 1, englishTexts());
    // The title is empty while a block runs because the countdown text is built later from prefix
    // and endsAt, as ViewOfEachState in the tray refresh tests shows.
    EXPECT_EQ(status.title, "");
    EXPECT_EQ(status.tooltip, "Writing: 24 min left");
    EXPECT_EQ(status.endsAt, T + 25 * MIN);
    EXPECT_EQ(status.prefix, "📚 ");
    EXPECT_EQ(status.state, "running");
    EXPECT_EQ(status.label, "Writing");
    EXPECT_EQ(status.totalMs, 25 * MIN);
    EXPECT_EQ(status.colour, "#2a9d8f"); // as sent, lower case
    // No fraction is sent for a running block: it would be out of date a moment later, while
    // endsAt and totalMs let the receiver work it out at any time.
    EXPECT_FALSE(status.progress);

    // The default wrap-up lead is 2 minutes, so a 25-minute block gives 25 - 2 = 23 for the first
    // alarm. Both times are absolute, so asking at T + MIN doesn't shift them.
    const std::vector<Alarm> expected = {
        {"wrap:b1", T + 23 * MIN, "Wrap-up time", "2 minutes left. Where are you leaving off?",
         true},
        {"bell:b1", T + 25 * MIN, "Ding! Block done.", "Still flying? Extend 15 min, or wrap up.",
         true},
    };
    EXPECT_EQ(alarmPlanFor(state, T + MIN, englishTexts()), expected);

    // One minute needs the singular wording. The wrap-up comes first in the plan, hence index 0
    // below.
    state.settings.wrapUpMinutes = 1;
    EXPECT_EQ(alarmPlanFor(state, T + MIN, englishTexts())[0].body,
              "1 minute left. Where are you leaving off?");
}

TEST_F(SyncRulesTest, PausedBlockHasNoBellOrWrapUp) {
    activate("work", 25);
    state.active->timer = pauseTimer(state.active->timer, T + 5 * MIN);
    const TrayStatus status = trayStatusFor(state, T + 6 * MIN, englishTexts());
    EXPECT_EQ(status.title, "⏸");
    EXPECT_EQ(status.tooltip, "Writing: paused");
    EXPECT_EQ(status.state, "paused");
    EXPECT_FALSE(status.endsAt);
    // Stops the test here if progress is missing, since the next line dereferences the optional.
    ASSERT_TRUE(status.progress);
    // 5 of 25 minutes had run when the pause began, which gives 0.2. The status is read at T + 6
    // min, so the minute spent paused must not count.
    EXPECT_DOUBLE_EQ(*status.progress, 0.2);
    EXPECT_EQ(status.colour, "#2a9d8f");
    EXPECT_TRUE(ids(T + 6 * MIN).empty());

    // Resumed a minute later: the bell moves by the pause.
    state.active->timer = resumeTimer(state.active->timer, T + 6 * MIN);
    // The pause lasted from T + 5 to T + 6 min, so the end moves from 25 to 25 + 1 = 26 minutes.
    EXPECT_EQ(trayStatusFor(state, T + 6 * MIN, englishTexts()).endsAt, T + 26 * MIN);
    EXPECT_EQ(ids(T + 6 * MIN), (std::vector<std::string>{"wrap:b1", "bell:b1"}));
}

TEST_F(SyncRulesTest, WhichAlarmsAreLeft) {
    struct Case {
        const char* name;
        std::int64_t minutes;
        std::int64_t now;
        std::vector<std::string> ids;
    };
    // A 25-minute block wraps up at T + 23 min and rings at T + 25 min. An alarm due exactly now
    // is already left out, so the plan holds only moments strictly after now.
    const Case cases[] = {
        {"5-minute block: too short for a wrap-up", 5, T, {"bell:b1"}},
        {"wrap-up moment passed", 25, T + 24 * MIN, {"bell:b1"}},
        {"wrap-up moment exactly now", 25, T + 23 * MIN, {"bell:b1"}},
        {"bell passed", 25, T + 26 * MIN, {}},
    };
    for (const auto& c : cases) {
        activate("work", c.minutes);
        EXPECT_EQ(ids(c.now), c.ids) << c.name;
    }
}

// Nothing changes the timer here: the bell state follows purely from asking one minute after the
// end. The end time is then gone and progress is fixed at 1.
TEST_F(SyncRulesTest, BellState) {
    activate("work", 25);
    const TrayStatus status = trayStatusFor(state, T + 26 * MIN, englishTexts());
    EXPECT_EQ(status.title, "📚 ✓");
    EXPECT_EQ(status.tooltip, "Writing: time's up");
    EXPECT_EQ(status.state, "bell");
    EXPECT_EQ(status.progress, 1.0);
    EXPECT_FALSE(status.endsAt);
}

TEST_F(SyncRulesTest, BellTextsByKind) {
    struct Case {
        const char* name;
        std::string kind;
        std::int64_t minutes;
        std::string title;
        std::string body;
    };
    // A 90-minute work block gets a body without the offer to extend by 15 minutes that the
    // 25-minute block in RunningWorkBlock has.
    const Case cases[] = {
        {"habit", "habit", 10, "Walk: time's up", "Done? Tiny counts."},
        {"break", "break", 5, "Short break: time's up", "Ready for the next block when you are."},
        {"work at the cap", "work", 90, "Ding! Block done.",
         "Time to land and stretch your wings."},
    };
    for (const auto& c : cases) {
        activate(c.kind, c.minutes);
        const auto plan = alarmPlanFor(state, T, englishTexts());
        // Calling back() on an empty vector is undefined, so an empty plan has to end the test
        // first.
        ASSERT_FALSE(plan.empty()) << c.name;
        // The bell is last because the fixture has no day plan; with one, a day-end alarm could
        // join the list.
        EXPECT_EQ(plan.back().id, "bell:b1") << c.name;
        EXPECT_EQ(plan.back().title, c.title) << c.name;
        EXPECT_EQ(plan.back().body, c.body) << c.name;
    }
}

// The fixture leaves the habit's colour at its default. The tray must then get no colour at all,
// while the emoji prefix still arrives.
TEST_F(SyncRulesTest, HabitColourTokenReachesTheTrayAsNull) {
    activate("habit", 10);
    const TrayStatus status = trayStatusFor(state, T, englishTexts());
    EXPECT_EQ(status.colour, std::nullopt);
    EXPECT_EQ(status.prefix, "🚶 ");
}

TEST_F(SyncRulesTest, NotificationsOffStillSendsTheAlarms) {
    activate("work", 25);
    // A day plan adds the day-end alarm to the wrap-up and the bell, which makes the three
    // expected below.
    state.plan = DayPlan{};
    state.settings.notificationsEnabled = false;
    const auto plan = alarmPlanFor(state, T, englishTexts());
    // Without the count, an empty plan would skip the loop and pass unnoticed.
    ASSERT_EQ(plan.size(), 3u);
    for (const auto& alarm : plan) {
        EXPECT_FALSE(alarm.notify) << alarm.id;
    }
}

TEST_F(SyncRulesTest, DayEnd) {
    // The fixture doesn't set workEnd, so 17:30 is the default setting.
    const std::int64_t end = atClockTime("2024-03-12", "17:30");
    const Alarm dayEnd{"day-end", end, "Ready to close the day?",
                       "Two minutes: park loose ends and pick tomorrow's first step.", true};
    EXPECT_TRUE(alarmPlanFor(state, T, englishTexts()).empty()); // no plan today

    state.plan = DayPlan{};
    EXPECT_EQ(alarmPlanFor(state, T, englishTexts()), std::vector<Alarm>{dayEnd});
    // As with the block alarms, a day-end due exactly now is no longer planned.
    EXPECT_TRUE(alarmPlanFor(state, end, englishTexts()).empty());

    state.dayClose.closedToday = true;
    EXPECT_TRUE(alarmPlanFor(state, T, englishTexts()).empty());

    // Reopens the day so that the next empty plan can only come from the workEnd value.
    state.dayClose.closedToday = false;
    state.settings.workEnd = "25:00"; // unreadable: no day-end rather than a failed sync
    EXPECT_TRUE(alarmPlanFor(state, T, englishTexts()).empty());
}

// A valid colour is "#" followed by exactly six hex digits in either case. "2a9d8f0" has the right
// length but no "#", and "#2a9d8g" fails on its last digit alone.
TEST_F(SyncRulesTest, HexColour) {
    const std::pair<const char*, bool> cases[] = {
        {"#2a9d8f", true},   {"#2A9D8F", true},  {"--gw-teal", false}, {"#12345", false},
        {"#1234567", false}, {"2a9d8f0", false}, {"#2a9d8g", false},   {"", false},
    };
    for (const auto& [colour, valid] : cases) {
        EXPECT_EQ(hexColour(colour).has_value(), valid) << colour;
    }
}

TEST_F(SyncRulesTest, TimerFeedAndFocusNoise) {
    activate("work", 25);
    const auto feed = timerFeed(state, englishTexts());
    EXPECT_EQ(feed["active"]["blockId"], "b1");
    EXPECT_EQ(feed["active"]["title"], "Writing");
    EXPECT_EQ(feed["active"]["colour"], "#2a9d8f");
    EXPECT_EQ(feed["active"]["timer"]["status"], "running");
    EXPECT_EQ(feed["cfg"]["wrapUpMs"], 2 * MIN);
    EXPECT_EQ(feed["showNumbers"], true);

    EXPECT_EQ(focusNoiseFor(state, T), std::nullopt); // the setting is off
    state.settings.focusSound = true;
    // Pink is the kind used when the setting is left at its default.
    EXPECT_EQ(focusNoiseFor(state, T), NoiseKind::Pink);
    EXPECT_EQ(focusNoiseFor(state, T + 24 * MIN), NoiseKind::Pink); // wrap-up
    EXPECT_EQ(focusNoiseFor(state, T + 26 * MIN), std::nullopt);    // bell
    state.settings.focusSoundKind = "white";
    EXPECT_EQ(focusNoiseFor(state, T), NoiseKind::White);
    // The sound setting is still on, so the empty result comes from the block being a habit.
    activate("habit", 10);
    EXPECT_EQ(focusNoiseFor(state, T), std::nullopt);
}

} // namespace
} // namespace gw
