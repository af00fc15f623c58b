/*
 * Drives the once-a-second loop step with invented timestamps, so hours of ticking need no
 * waiting. NativeStateData carries everything from one tick to the next: tickState takes due
 * alarms out of its list and works out which tray parts need drawing. Other code feeds it by
 * replacing the alarm list or by calling storeTrayStatus between ticks. The tests also cover
 * spotting a long gap between ticks and deciding whether a fired alarm raises a notification.
 */
#include "app/ticker_step.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

constexpr std::int64_t START = 1'700'000'000'000;

Alarm alarm(std::string id, std::int64_t at, bool notify = true) {
    return {std::move(id), at, id + " title", id + " body", notify};
}

std::vector<std::string> ids(const std::vector<Alarm>& alarms) {
    std::vector<std::string> out;
    for (const auto& a : alarms) {
        out.push_back(a.id);
    }
    return out;
}

// Runs the loop once a second from `from` to `to` and records which alarm fired when.
std::vector<std::pair<std::string, std::int64_t>> runTicks(NativeStateData& state,
                                                           std::int64_t from, std::int64_t to) {
    std::vector<std::pair<std::string, std::int64_t>> fired;
    // Both ends are included, so a range of 10'000 ms makes eleven ticks. The state is changed in
    // place, and a second call carries on with the alarms that are left.
    for (std::int64_t now = from; now <= to; now += TICK_MS) {
        for (const auto& a : tickState(state, now).due) {
            fired.emplace_back(a.id, now);
        }
    }
    return fired;
}

TEST(TickerStep, WakeGap) {
    // The gap is the step minus one normal tick, and it counts only above 30'000 ms: 31'001 - 1000
    // = 30'001 is reported, 31'000 - 1000 = 30'000 is not.
    const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {
        {1000, std::nullopt},    // an ordinary tick
        {31'000, std::nullopt},  // a gap of exactly 30000 ms
        {31'001, 30'001},        // one millisecond more
        {301'000, 300'000},      // five minutes asleep
        {-60'000, std::nullopt}, // the clock went back
    };
    for (const auto& [step, expected] : cases) {
        std::int64_t previous = START;
        EXPECT_EQ(detectWake(previous, START + step), expected) << step;
        // The previous time moves on in every case, even when the clock went back. Otherwise the
        // next tick would measure from a stale moment.
        EXPECT_EQ(previous, START + step);
    }
}

TEST(TickerStep, DueAlarmsFireOnceInListOrderAtMostASecondLate) {
    NativeStateData state;
    // The alarms at START + 5500 fall between two ticks and fire at START + 6000, half a second
    // late. They share a time, so list order decides: bell before wrap. The overdue one is listed
    // last but fires at the first tick.
    state.alarms = {alarm("bell:b", START + 5500), alarm("day-end", START + 90'000),
                    alarm("wrap:b", START + 5500), alarm("past", START - 60'000)};
    const auto fired = runTicks(state, START, START + 10'000);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"past", START}, {"bell:b", START + 6000}, {"wrap:b", START + 6000}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(ids(state.alarms), std::vector<std::string>{"day-end"});
}

TEST(TickerStep, AlarmDueExactlyNowFires) {
    NativeStateData state;
    state.alarms = {alarm("bell:b", START)};
    EXPECT_EQ(ids(tickState(state, START).due), std::vector<std::string>{"bell:b"});
    // The first call removed the alarm, so one tick later there is nothing left to fire.
    EXPECT_TRUE(tickState(state, START + TICK_MS).due.empty());
}

TEST(TickerStep, ReschedulingWithoutAnAlarmCancelsIt) {
    NativeStateData state;
    state.alarms = {alarm("wrap:b", START + 2000), alarm("bell:b", START + 4000)};
    // These two ticks end before either alarm is due, so the list is still complete when it gets
    // replaced.
    runTicks(state, START, START + 1000);
    state.alarms = {alarm("bell:b", START + 4000)}; // what schedule_alarms does
    // Starts at the very moment the dropped wrap-up would have fired, so it would show up here if
    // replacing the list had not cancelled it.
    const auto fired = runTicks(state, START + 2000, START + 10'000);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {{"bell:b", START + 4000}};
    EXPECT_EQ(fired, expected);

    state.alarms = {alarm("bell:b", START + 20'000)};
    state.alarms.clear(); // an empty list cancels everything
    EXPECT_TRUE(runTicks(state, START + 11'000, START + 30'000).empty());
}

TEST(TickerStep, NotificationsSuppressedWhileTheMainWindowIsLookedAt) {
    const std::vector<Alarm> due = {alarm("wrap:b", START), alarm("bell:b", START, false),
                                    alarm("day-end", START)};
    std::vector<std::string> raised;
    for (const bool lookedAt : {false, true}) {
        for (const auto& fired : due) {
            if (raisesNotification(fired, lookedAt)) {
                raised.push_back(fired.id);
            }
        }
    }
    // Each id appears once, from the pass with the window not looked at. The bell is missing from
    // that pass too because its notify flag is false.
    EXPECT_EQ(raised, (std::vector<std::string>{"wrap:b", "day-end"}));
}

TEST(TickerStep, TrayRefreshRunsWithTheTick) {
    NativeStateData state;
    EXPECT_TRUE(tickState(state, START).tray.icon); // the base image at the first tick
    // Nothing changed since the first tick, so the icon isn't drawn again.
    EXPECT_FALSE(tickState(state, START + 1000).tray.icon);

    TrayStatus status;
    status.state = "running";
    status.endsAt = START + 25 * 60'000;
    storeTrayStatus(state, status);
    auto tray = tickState(state, START + 2000).tray;
    EXPECT_TRUE(tray.icon && tray.windowTitle && tray.progress);
    // At START + 2000 there are 24 min 58 s left, which the badge rounds up to 25.
    EXPECT_EQ(tray.view.badge, (TrayBadge{BadgeKind::Minutes, 25}));

    // The same status again still draws everything once more.
    storeTrayStatus(state, status);
    tray = tickState(state, START + 3000).tray;
    EXPECT_TRUE(tray.icon && tray.windowTitle && tray.progress);
}

} // namespace
} // namespace gw
