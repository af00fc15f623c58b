/*
 * Checks a timer kept as a plain value: each operation takes a state and hands back the next one,
 * and the current time is passed in as milliseconds, so no test waits or reads a clock. viewTimer
 * works out the phase, the time left and the bell time from a state, an instant and a config. Most
 * tests start a timer at T, apply operations at later offsets and check the stored fields, the
 * view or both. The last tests write states to JSON and read them back, including malformed input
 * that has to be refused with an error instead of an exception.
 */
#include "core/timer.h"
#include "core/timer_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "failure_text.h"

namespace gw {
namespace {

using Json = nlohmann::json;

// A fixed start instant in epoch milliseconds. The JSON tests spell out the same number, so
// changing it means changing their expected text too.
constexpr std::int64_t T = 1'700'000'000'000;
constexpr std::int64_t MIN = MINUTE_MS;
const TimerConfig DEFAULTS = timerConfigFrom(DEFAULT_SETTINGS);

using testing::failureOf;

// Changes only the wrap-up length; the cap and the extension step keep their default values.
TimerConfig configWithWrapUp(int minutes) {
    Settings settings = DEFAULT_SETTINGS;
    settings.wrapUpMinutes = minutes;
    return timerConfigFrom(settings);
}

TEST(TimerConfigFrom, ConvertsMinutesToMilliseconds) {
    // In order: the wrap-up length, the cap on the total duration and the extension step. Many
    // numbers below are worked out from 2, 90 and 15, so a new default shows up here first.
    EXPECT_EQ(DEFAULTS, (TimerConfig{2 * MIN, 90 * MIN, 15 * MIN}));
}

TEST(ViewTimer, IdleTimerShowsNothing) {
    const TimerView view = viewTimer(idleTimer(), T, DEFAULTS);
    // An idle timer gives the default view, so the defaults of TimerView must themselves mean
    // idle.
    EXPECT_EQ(view, TimerView{});
    EXPECT_EQ(view.phase, TimerPhase::Idle);
    EXPECT_FALSE(view.bellAt.has_value());
}

TEST(StartTimer, RunsFromNowForThePlannedMinutes) {
    const TimerState state = startTimer(T, 25, "block-1", "habit");
    // Only the fields that startTimer should set are filled in. Comparing whole states also shows
    // that the others keep their defaults.
    TimerState expected;
    expected.blockId = "block-1";
    expected.kind = "habit";
    expected.status = TimerStatus::Running;
    expected.startedAt = T;
    expected.plannedMs = 25 * MIN;
    EXPECT_EQ(state, expected);

    // Zero is refused as well as negative values, so a timer cannot start with its bell already
    // due.
    for (int minutes : {0, -5}) {
        EXPECT_EQ(failureOf([&] { startTimer(T, minutes); }), "plannedMinutes must be positive");
    }
}

// A 40-minute block with the default settings, from focus through wrap-up to the bell and the
// extensions up to the cap.
TEST(ViewTimer, FortyMinuteBlockReachesWrapUpBellAndCap) {
    TimerState state = startTimer(T, 40);

    // Wrap-up begins 2 minutes before the end of 40, at 38:00 exactly. One millisecond earlier is
    // still focus.
    EXPECT_EQ(viewTimer(state, T + 37 * MIN + 59'999, DEFAULTS).phase, TimerPhase::Focus);
    EXPECT_EQ(viewTimer(state, T + 38 * MIN, DEFAULTS).phase, TimerPhase::WrapUp);

    const TimerView atBell = viewTimer(state, T + 40 * MIN, DEFAULTS);
    EXPECT_EQ(atBell.phase, TimerPhase::Bell);
    // A full step fits, since 40 + 15 = 55 is under the cap of 90.
    EXPECT_EQ(atBell.nextExtensionMs, 15 * MIN);
    EXPECT_TRUE(atBell.canExtend);
    EXPECT_DOUBLE_EQ(atBell.progress, 1.0);

    // The bell does not stop the run: overtime grows and the bell stays at now.
    const TimerView later = viewTimer(state, T + 43 * MIN, DEFAULTS);
    EXPECT_EQ(later.phase, TimerPhase::Bell);
    EXPECT_EQ(later.overtimeMs, 3 * MIN);
    EXPECT_EQ(later.remainingMs, 0);
    EXPECT_EQ(later.bellAt, T + 43 * MIN);

    // The steps are 15, 15, 15 and then only 5, because 85 + 15 would pass the cap of 90.
    for (std::int64_t expectedMinutes : {55, 70, 85, 90}) {
        state = extendTimer(state, DEFAULTS);
        EXPECT_EQ(timerDurationMs(state), expectedMinutes * MIN);
    }
    EXPECT_EQ(state.extensions, 4);
    // At the cap a further extension changes nothing, and the extension counter stays at 4 too.
    EXPECT_EQ(extendTimer(state, DEFAULTS), state);

    // The same instant as above, but now 43 of 90 minutes have passed, so extending has taken the
    // timer from the bell back to focus.
    const TimerView capped = viewTimer(state, T + 43 * MIN, DEFAULTS);
    EXPECT_EQ(capped.phase, TimerPhase::Focus);
    EXPECT_TRUE(capped.capReached);
    EXPECT_FALSE(capped.canExtend);
    EXPECT_EQ(capped.nextExtensionMs, 0);
}

TEST(ViewTimer, PausesAreNotCountedAsElapsed) {
    TimerState state = startTimer(T, 25);
    state = pauseTimer(state, T + 10 * MIN);
    EXPECT_EQ(viewTimer(state, T + 12 * MIN, DEFAULTS).phase, TimerPhase::Paused);
    // Two minutes into the pause the elapsed time still stands at the 10 minutes reached when it
    // began.
    EXPECT_EQ(timerElapsedMs(state, T + 12 * MIN), 10 * MIN);
    // A paused timer has no bell time, because it depends on when the run goes on.
    EXPECT_FALSE(viewTimer(state, T + 12 * MIN, DEFAULTS).bellAt.has_value());

    state = resumeTimer(state, T + 15 * MIN);
    EXPECT_EQ(state.status, TimerStatus::Running);
    // The pause from minute 10 to 15 is added to the total only on resuming, and pausedAt is
    // cleared so that it cannot be counted twice.
    EXPECT_EQ(state.pausedTotalMs, 5 * MIN);
    EXPECT_FALSE(state.pausedAt.has_value());

    // At minute 20, 5 paused minutes come off: 15 elapsed, 10 of 25 left, bell at 20 + 10 = 30,
    // progress 15 / 25 = 0.6.
    const TimerView view = viewTimer(state, T + 20 * MIN, DEFAULTS);
    EXPECT_EQ(view.elapsedMs, 15 * MIN);
    EXPECT_EQ(view.remainingMs, 10 * MIN);
    EXPECT_EQ(view.bellAt, T + 30 * MIN);
    EXPECT_DOUBLE_EQ(view.progress, 0.6);
}

TEST(RunTimerFor, RingsExactlyThatManyMinutesFromNowWithoutWrapUp) {
    TimerState state = startTimer(T, 40);
    state = pauseTimer(state, T + 12 * MIN);
    state = runTimerFor(state, T + 20 * MIN, 5);

    EXPECT_EQ(state.status, TimerStatus::Running);
    // The plan is rewritten as the time already worked plus the new minutes: 12 + 5 = 17. The
    // pause from minute 12 to 20 is closed in the same step and gives the 8 paused minutes below.
    EXPECT_EQ(state.plannedMs, 17 * MIN);
    EXPECT_EQ(state.extendedMs, 0);
    EXPECT_EQ(state.extensions, 0);
    EXPECT_EQ(state.shortRun, true);
    EXPECT_EQ(state.pausedTotalMs, 8 * MIN);

    EXPECT_EQ(viewTimer(state, T + 20 * MIN, DEFAULTS).bellAt, T + 25 * MIN);
    // A normal 17-minute run would be in wrap-up 30 seconds before its end. The short-run flag
    // keeps it in focus until the bell.
    EXPECT_EQ(viewTimer(state, T + 24 * MIN + 30'000, DEFAULTS).phase, TimerPhase::Focus);
    EXPECT_EQ(viewTimer(state, T + 25 * MIN, DEFAULTS).phase, TimerPhase::Bell);

    // Extending the short run makes it a normal run again, wrap-up included.
    state = extendTimer(state, DEFAULTS);
    // 17 + 15 = 32. At minute 38 the 8 paused minutes leave 30 elapsed, which is exactly 2 before
    // the end, so wrap-up starts there.
    EXPECT_EQ(timerDurationMs(state), 32 * MIN);
    EXPECT_EQ(state.shortRun, false);
    EXPECT_EQ(viewTimer(state, T + 38 * MIN, DEFAULTS).phase, TimerPhase::WrapUp);
}

TEST(RunTimerFor, RefusesNonPositiveMinutesOnlyWhenItApplies) {
    const TimerState running = startTimer(T, 40);
    EXPECT_EQ(failureOf([&] { runTimerFor(running, T, 0); }), "minutes must be positive");
    EXPECT_EQ(failureOf([&] { runTimerFor(pauseTimer(running, T), T, -1); }),
              "minutes must be positive");
    // An idle timer is handed back before the minutes are looked at, so even 0 does not fail here.
    EXPECT_EQ(runTimerFor(idleTimer(), T, 0), idleTimer());
}

TEST(RunTimerFor, StartsTickingEvenWhenThePauseLostItsStart) {
    TimerState broken = startTimer(T, 40);
    // resumeTimer leaves such a state unchanged, so runTimerFor cannot rely on it alone to get the
    // timer going. With no pause start there is no pause to subtract: 10 minutes have elapsed and
    // the bell comes 5 later.
    broken.status = TimerStatus::Paused; // paused without pausedAt
    const TimerState next = runTimerFor(broken, T + 10 * MIN, 5);
    EXPECT_EQ(next.status, TimerStatus::Running);
    EXPECT_EQ(viewTimer(next, T + 10 * MIN, DEFAULTS).bellAt, T + 15 * MIN);
}

TEST(ExtendTimer, StopsAtTheCap) {
    struct Case {
        const char* name;
        std::int64_t durationMs;
        std::int64_t expectedExtensionMs;
    };
    // The extension is the room under the cap, at most one step: 90 - 80 leaves 10. Less than a
    // whole minute of room counts as none, so 89:30 gives 0. A plan already beyond the cap also
    // gives 0, not a negative value.
    const std::vector<Case> cases{
        {"full extension fits", 40 * MIN, 15 * MIN},
        {"rest under the cap", 80 * MIN, 10 * MIN},
        {"one minute left", 89 * MIN, 1 * MIN},
        {"under a minute left", 89 * MIN + 30'000, 0},
        {"at the cap", 90 * MIN, 0},
        {"planned beyond the cap", 120 * MIN, 0},
    };
    for (const Case& c : cases) {
        TimerState state = startTimer(T, 1);
        // Written straight into the state, so that the half-minute duration and the one beyond the
        // cap can be set up.
        state.plannedMs = c.durationMs;
        EXPECT_EQ(extensionAvailableMs(state, DEFAULTS), c.expectedExtensionMs) << c.name;
        const TimerView view = viewTimer(state, T, DEFAULTS);
        EXPECT_EQ(view.nextExtensionMs, c.expectedExtensionMs) << c.name;
        // capReached means that no extension is left, so it is already true at 89:30, before the
        // duration reaches 90 minutes.
        EXPECT_EQ(view.capReached, c.expectedExtensionMs == 0) << c.name;
        // Applying the extension must add exactly what was announced, including nothing at all.
        EXPECT_EQ(timerDurationMs(extendTimer(state, DEFAULTS)),
                  c.durationMs + c.expectedExtensionMs)
            << c.name;
    }
}

TEST(ViewTimer, WrapUpOnlyForLongEnoughNormalRuns) {
    struct Case {
        const char* name;
        int wrapUpMinutes;
        int plannedMinutes;
        bool shortRun;
        // Offset from the start of the run, or empty when the run goes from focus straight to the
        // bell.
        std::optional<std::int64_t> wrapUpFromMs;
    };
    // Wrap-up needs a normal run, a wrap-up length above zero, at least ten planned minutes and at
    // least twice the wrap-up length. With 6 minutes, a plan of 12 just qualifies and 11 does not.
    // With 3 minutes, a plan of 9 is more than twice as long but still under the floor of ten.
    const std::vector<Case> cases{
        {"starter run", 2, 5, true, std::nullopt},
        {"below ten minutes", 2, 9, false, std::nullopt},
        {"ten minutes", 2, 10, false, 8 * MIN},
        {"forty minutes", 2, 40, false, 38 * MIN},
        {"wrap-up off", 0, 40, false, std::nullopt},
        {"twice a six-minute wrap-up", 6, 12, false, 6 * MIN},
        {"less than twice the wrap-up", 6, 11, false, std::nullopt},
        {"ten-minute floor rules", 3, 9, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const TimerConfig config = configWithWrapUp(c.wrapUpMinutes);
        TimerState state = startTimer(T, c.plannedMinutes);
        if (c.shortRun) {
            state.shortRun = true;
        }
        std::optional<std::int64_t> firstWrapUp;
        // Steps through the run in 15-second samples and keeps the first one in wrap-up. The
        // expected offsets are whole minutes, so they fall on a sample.
        for (std::int64_t at = 0; at < c.plannedMinutes * MIN; at += 15'000) {
            if (!firstWrapUp && viewTimer(state, T + at, config).phase == TimerPhase::WrapUp) {
                firstWrapUp = at;
            }
        }
        EXPECT_EQ(firstWrapUp, c.wrapUpFromMs) << c.name;
        // The bell rings at the planned end whether or not there was a wrap-up.
        EXPECT_EQ(viewTimer(state, T + c.plannedMinutes * MIN, config).phase, TimerPhase::Bell)
            << c.name;
    }
}

// Operations that do not apply hand back the very same state; the store relies on it to skip
// writing and logging.
TEST(TimerOperations, ReturnTheSameStateWhenTheyDoNotApply) {
    const TimerState running = startTimer(T, 40);
    const TimerState paused = pauseTimer(running, T + MIN);
    const TimerState ended = endTimer(running, T + 2 * MIN, "completed");
    // Such a state could not be closed correctly, because the length of its pause is unknown.
    // Resume and toggle therefore leave it paused.
    TimerState pausedWithoutStart = paused;
    pausedWithoutStart.pausedAt.reset();
    TimerState capped = running;
    capped.plannedMs = 90 * MIN;

    struct Case {
        const char* name;
        TimerState input;
        // Takes the state by const reference and returns a new one, so the input is still there to
        // compare with.
        std::function<TimerState(const TimerState&)> operation;
    };
    // Two cases show what a careless repeat would destroy. Pausing again at minute 5 must keep the
    // pause start at minute 1, or 4 paused minutes would count as work. Ending an ended timer must
    // keep its first end time and the reason "completed".
    const std::vector<Case> cases{
        {"resume running", running,
         [](const TimerState& s) { return resumeTimer(s, T + 5 * MIN); }},
        {"resume paused without pausedAt", pausedWithoutStart,
         [](const TimerState& s) { return resumeTimer(s, T + 5 * MIN); }},
        {"toggle paused without pausedAt", pausedWithoutStart,
         [](const TimerState& s) { return togglePauseTimer(s, T + 5 * MIN); }},
        {"pause paused", paused, [](const TimerState& s) { return pauseTimer(s, T + 5 * MIN); }},
        {"pause idle", idleTimer(), [](const TimerState& s) { return pauseTimer(s, T); }},
        {"extend ended", ended, [](const TimerState& s) { return extendTimer(s, DEFAULTS); }},
        {"extend idle", idleTimer(), [](const TimerState& s) { return extendTimer(s, DEFAULTS); }},
        {"extend at cap", capped, [](const TimerState& s) { return extendTimer(s, DEFAULTS); }},
        {"end idle", idleTimer(), [](const TimerState& s) { return endTimer(s, T, "skipped"); }},
        {"end ended", ended,
         [](const TimerState& s) { return endTimer(s, T + 9 * MIN, "skipped"); }},
        {"run ended for", ended, [](const TimerState& s) { return runTimerFor(s, T, 5); }},
        {"add zero paused", running, [](const TimerState& s) { return addPausedTime(s, 0); }},
        {"add negative paused", running,
         [](const TimerState& s) { return addPausedTime(s, -MIN); }},
        {"add paused to ended", ended, [](const TimerState& s) { return addPausedTime(s, MIN); }},
        {"toggle ended", ended, [](const TimerState& s) { return togglePauseTimer(s, T); }},
    };
    for (const Case& c : cases) {
        // Compares whole states by value, so a change in any compared field is caught, such as a
        // counter or a timestamp.
        EXPECT_EQ(c.operation(c.input), c.input) << c.name;
    }
}

TEST(TogglePauseTimer, SwitchesBetweenRunningAndPaused) {
    const TimerState running = startTimer(T, 40);
    const TimerState paused = togglePauseTimer(running, T + MIN);
    // Toggling is checked against pauseTimer and resumeTimer themselves, so the three cannot drift
    // apart. The pause from minute 1 to 3 gives 2 minutes.
    EXPECT_EQ(paused, pauseTimer(running, T + MIN));
    EXPECT_EQ(togglePauseTimer(paused, T + 3 * MIN), resumeTimer(paused, T + 3 * MIN));
    EXPECT_EQ(togglePauseTimer(paused, T + 3 * MIN).pausedTotalMs, 2 * MIN);
}

TEST(EndTimer, ClosesAnOpenPauseFirst) {
    TimerState state = startTimer(T, 40, "b1");
    state = pauseTimer(state, T + 10 * MIN);
    state = endTimer(state, T + 25 * MIN, "completed");

    EXPECT_EQ(state.status, TimerStatus::Ended);
    EXPECT_EQ(state.endedAt, T + 25 * MIN);
    EXPECT_EQ(state.endReason, "completed");
    // The pause open since minute 10 is closed at the end, minute 25, which adds 15. Without that
    // step the ended run would count 25 minutes of work instead of 10.
    EXPECT_EQ(state.pausedTotalMs, 15 * MIN);
    EXPECT_FALSE(state.pausedAt.has_value());
    // The elapsed time stays frozen at the end, without the pause.
    EXPECT_EQ(elapsedMinutes(state, T + 99 * MIN), 10);

    // After the end both capReached and canExtend are false, so one is not simply the opposite of
    // the other.
    const TimerView view = viewTimer(state, T + 99 * MIN, DEFAULTS);
    EXPECT_EQ(view.phase, TimerPhase::Ended);
    EXPECT_FALSE(view.capReached);
    EXPECT_FALSE(view.canExtend);
    EXPECT_FALSE(view.bellAt.has_value());
}

TEST(AddPausedTime, DiscountsAwayTime) {
    const TimerState running = startTimer(T, 40);
    const TimerState discounted = addPausedTime(running, 12 * MIN);
    // Time away is booked as paused time while the timer keeps running: at minute 30, 30 - 12 = 18
    // minutes count as elapsed.
    EXPECT_EQ(discounted.pausedTotalMs, 12 * MIN);
    EXPECT_EQ(timerElapsedMs(discounted, T + 30 * MIN), 18 * MIN);
    // A paused timer accepts it too. The pause is still open and has added nothing yet, so the
    // total is just the added minute.
    EXPECT_EQ(addPausedTime(pauseTimer(running, T), MIN).pausedTotalMs, MIN);
}

TEST(TimerElapsedMs, NeverGoesNegativeWhenTheClockIsSetBack) {
    const TimerState running = startTimer(T, 40);
    // The instant lies 5 minutes before the start, and the result is held at zero.
    EXPECT_EQ(timerElapsedMs(running, T - 5 * MIN), 0);
    EXPECT_EQ(timerElapsedMs(idleTimer(), T), 0);

    const TimerState paused = pauseTimer(running, T + 10 * MIN);
    // The pause began at minute 10 and is resumed at minute 4, which would make it -6 minutes
    // long. It counts as zero, because a negative total would add time that was not worked, and
    // the timer still goes on.
    const TimerState resumed = resumeTimer(paused, T + 4 * MIN);
    EXPECT_EQ(resumed.pausedTotalMs, 0);
    EXPECT_EQ(resumed.status, TimerStatus::Running);
}

TEST(ElapsedMinutes, RoundsHalvesUp) {
    const TimerState state = startTimer(T, 40);
    struct Case {
        std::int64_t atMs;
        std::int64_t expected;
    };
    // Half a minute is the turning point: 29,999 ms gives 0 and 30,000 ms gives 1. The same step
    // comes again at 90,000 ms.
    const std::vector<Case> cases{{0, 0}, {29'999, 0}, {30'000, 1}, {89'999, 1}, {90'000, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(elapsedMinutes(state, T + c.atMs), c.expected) << c.atMs;
    }
}

TEST(DetectAwayGap, ReportsOnlyLongGapsOfARunningTimer) {
    const TimerState running = startTimer(T, 40);
    const TimerState paused = pauseTimer(running, T);
    // The gap must be longer than this, not equal to it.
    const std::int64_t threshold = 10 * MIN;
    struct Case {
        const char* name;
        TimerState state;
        std::optional<std::int64_t> lastSeen;
        std::int64_t expected;
    };
    // With the current time at minute 25, last seen at T gives the whole 25 minutes, not just the
    // part beyond the threshold. Last seen at minute 15 is a gap of exactly 10 and gives 0. A
    // paused timer reports nothing, since that time is already kept out of the elapsed minutes.
    const std::vector<Case> cases{
        {"long gap while running", running, T, 25 * MIN},
        {"gap equal to threshold", running, T + 15 * MIN, 0},
        {"short gap", running, T + 20 * MIN, 0},
        {"paused", paused, T, 0},
        {"idle", idleTimer(), T, 0},
        {"no last seen", running, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detectAwayGap(c.state, c.lastSeen, T + 25 * MIN, threshold), c.expected)
            << c.name;
    }
}

TEST(TimerNames, MatchTheStoredAndShownTexts) {
    EXPECT_EQ(timerPhaseName(TimerPhase::WrapUp), "wrapUp");
    EXPECT_EQ(timerStatusName(TimerStatus::Paused), "paused");
    EXPECT_EQ(timerStatusFromName("ended"), TimerStatus::Ended);
    // Names are matched with their exact case, and an unknown one gives an empty result instead of
    // a default status.
    EXPECT_FALSE(timerStatusFromName("Running").has_value());
}

TEST(TimerJson, RoundTripsEveryShape) {
    // Five minutes elapsed plus 3 more gives a planned time of 8 minutes with the short-run flag
    // set. The extended copy below has the flag cleared again, so both values go through the round
    // trip.
    TimerState shortRun = runTimerFor(startTimer(T, 40, "b1"), T + 5 * MIN, 3);
    TimerState extended = extendTimer(shortRun, DEFAULTS);
    const std::vector<TimerState> states{
        idleTimer(),
        startTimer(T, 25, "b1", "break"),
        pauseTimer(startTimer(T, 25), T + MIN),
        shortRun,
        extended,
        endTimer(startTimer(T, 25, "b2", "habit"), T + 2 * MIN, "skipped"),
    };
    for (const TimerState& state : states) {
        const TimerDecodeResult decoded = timerFromJsonText(timerToJsonText(state));
        // ASSERT, because the next line reads the timer and must not run on an empty result.
        ASSERT_TRUE(decoded.timer.has_value()) << decoded.error;
        EXPECT_EQ(*decoded.timer, state) << timerToJsonText(state);
    }
}

TEST(TimerJson, WritesTheColumnShape) {
    // Fields without a value are written as null, while "short" is left out of a normal run. 25
    // minutes become 1500000 ms, and the pause start is T plus 60000.
    const Json expected = Json::parse(R"({
        "blockId": "b1", "kind": "work", "status": "paused", "startedAt": 1700000000000,
        "plannedMs": 1500000, "extendedMs": 0, "extensions": 0, "pausedAt": 1700000060000,
        "pausedTotalMs": 0, "endedAt": null, "endReason": null
    })");
    // Compares JSON values, for which the order of keys does not matter. That is why the order
    // needs the text comparison below.
    EXPECT_EQ(timerToJson(pauseTimer(startTimer(T, 25, "b1"), T + MIN)), expected);
    // The stored text keeps the fields in their documented order.
    EXPECT_EQ(timerToJsonText(pauseTimer(startTimer(T, 25, "b1"), T + MIN)),
              R"({"blockId":"b1","kind":"work","status":"paused","startedAt":1700000000000,)"
              R"("plannedMs":1500000,"extendedMs":0,"extensions":0,"pausedAt":1700000060000,)"
              R"("pausedTotalMs":0,"endedAt":null,"endReason":null})");

    TimerState shortRun = startTimer(T, 5);
    shortRun.shortRun = true;
    // at() throws if the key is missing, so this checks that a short run writes the flag as well
    // as its value.
    EXPECT_EQ(timerToJson(shortRun).at("short"), true);
}

TEST(TimerJson, RejectsMalformedValuesWithoutThrowing) {
    // The rejected objects below are this valid one with a single field changed or removed, so a
    // refusal can only come from that field.
    const Json valid = timerToJson(startTimer(T, 25, "b1"));
    // Works on a copy, so one case does not leak into the next.
    const auto with = [&valid](const char* key, const Json& value) {
        Json changed = valid;
        changed[key] = value;
        return changed.dump();
    };
    const auto without = [&valid](const char* key) {
        Json changed = valid;
        changed.erase(key);
        return changed.dump();
    };
    // Broken text and JSON that is not an object come first, then missing fields, then wrong types
    // and values. Numbers must be whole and within range: 1.5 and 1e300 fail, and so does
    // 9'007'199'254'740'992, which is 2 to the power of 53, although it would fit in 64 bits. A
    // number written as a string is not converted.
    const std::vector<std::string> texts{
        "",
        "not json",
        "null",
        "[]",
        "\"running\"",
        without("plannedMs"),
        without("blockId"),
        without("status"),
        with("plannedMs", "1500000"),
        with("plannedMs", 1.5),
        with("plannedMs", 1e300),
        with("plannedMs", 9'007'199'254'740'992LL),
        with("startedAt", "yesterday"),
        with("extensions", -1),
        with("kind", "nap"),
        with("kind", nullptr),
        with("status", "stopped"),
        with("blockId", 7),
        with("endReason", false),
        with("short", "yes"),
        with("pausedTotalMs", nullptr),
    };
    for (const std::string& text : texts) {
        // Created anew for each text, so an earlier error message cannot make a later case pass.
        TimerDecodeResult decoded;
        EXPECT_NO_THROW(decoded = timerFromJsonText(text)) << text;
        EXPECT_FALSE(decoded.timer.has_value()) << text;
        EXPECT_FALSE(decoded.error.empty()) << text;
    }
}

TEST(TimerJson, AcceptsHarmlessVariations) {
    Json stored = timerToJson(startTimer(T, 25, "b1"));
    // A whole number written as a decimal is accepted, unlike the 1.5 refused above.
    stored["plannedMs"] = 1'500'000.0;
    // Null here means the same as leaving the flag out, although null is refused for fields such
    // as kind and pausedTotalMs.
    stored["short"] = nullptr;
    // Unknown fields are skipped, so data with an extra field still loads. The result equals a
    // fresh timer, so nothing of it is kept.
    stored["laterField"] = "ignored";
    const TimerDecodeResult decoded = timerFromJson(stored);
    ASSERT_TRUE(decoded.timer.has_value()) << decoded.error;
    EXPECT_EQ(*decoded.timer, startTimer(T, 25, "b1"));
}

} // namespace
} // namespace gw
