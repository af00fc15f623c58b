/*
 * Checks how a TrayStatus becomes visible text, badge and taskbar progress, and how redrawing is
 * kept to what changed. viewTray works out the whole view for a given moment, with trayMinutesText
 * setting the format of the countdown. refreshTray compares such a view with what TrayApplied
 * remembers from the previous call and flags icon, window title and progress separately. The same
 * TrayApplied therefore has to be passed to successive calls.
 */
#include "app/tray_refresh.h"

#include <gtest/gtest.h>

namespace gw {

// GoogleTest finds this through argument-dependent lookup on TrayView, so it must stay in gw
// itself. Inside the unnamed namespace below it would not be found, and failures would print less
// readably.
void PrintTo(const TrayView& view, std::ostream* os) {
    *os << view.trayTitle << " | " << view.windowTitle << " | badge "
        << static_cast<int>(view.badge.kind) << ":" << view.badge.minutes << " | progress "
        << static_cast<int>(view.progress.status) << ":" << view.progress.percent;
}

namespace {

constexpr std::int64_t NOW = 1'700'000'000'000;
constexpr std::int64_t SECOND = 1000;
constexpr std::int64_t MINUTE = 60 * SECOND;

TEST(TrayRefresh, MinutesText) {
    // Part minutes round up, so 24 min 30 s reads "25m", and 59 min 59 s becomes 60 and switches
    // to "1h 00m". Anything above zero but under a minute is "<1m"; zero and negative values are
    // "0m". Minutes after an hour are padded to two digits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5 * SECOND, "0m"},
        {0, "0m"},
        {1, "<1m"},
        {30 * SECOND, "<1m"},
        {MINUTE - 1, "<1m"},
        {MINUTE, "1m"},
        {MINUTE + 1, "2m"},
        {24 * MINUTE + 30 * SECOND, "25m"},
        {59 * MINUTE, "59m"},
        {59 * MINUTE + 59 * SECOND, "1h 00m"},
        {60 * MINUTE + 1, "1h 01m"},
        {125 * MINUTE, "2h 05m"},
        {600 * MINUTE, "10h 00m"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(trayMinutesText(left), text) << left;
    }
}

// The time left is counted from NOW, and a negative value puts the end in the past. With the
// default total of 40 minutes, 10 minutes left means 30 / 40 = 75 percent done.
TrayStatus running(std::int64_t left, std::string label = "Write",
                   std::optional<std::int64_t> total = 40 * MINUTE) {
    TrayStatus status;
    status.state = "running";
    status.prefix = "📚 ";
    status.endsAt = NOW + left;
    status.label = std::move(label);
    status.totalMs = total;
    status.colour = "#2a9d8f";
    return status;
}

TrayStatus withState(std::string state, std::optional<double> progress = std::nullopt) {
    TrayStatus status;
    status.state = std::move(state);
    // Every state gets this same title, even idle and bell, so the expected views show that the
    // tray title is passed through unchanged unless a countdown replaces it.
    status.title = "⏸";
    status.label = "Write";
    status.progress = progress;
    return status;
}

TEST(TrayRefresh, ViewOfEachState) {
    using P = ProgressStatus;
    struct Case {
        const char* name;
        TrayStatus status;
        TrayView expected;
    };
    TrayStatus runningWithoutEnd = running(MINUTE);
    // Without an end there is nothing to count down to, so this status must be shown as idle, with
    // its own title.
    runningWithoutEnd.endsAt.reset();
    runningWithoutEnd.title = "idle title";
    // Percent is elapsed time over total, rounded and kept within 0 to 100. With 24 min 30 s left
    // of 40, 15.5 / 40 = 38.75 gives 39; with 7 of 8 seconds left, 12.5 gives 13; with 50 minutes
    // left of 40 the result is negative and becomes 0. A missing or zero total gives 0 instead of
    // a division. The badge shows 1 where the text says "<1m".
    const Case cases[] = {
        {"24m30s of 40 left",
         running(24 * MINUTE + 30 * SECOND),
         {"📚 25m", "25m · Write · Gladwhirl", {BadgeKind::Minutes, 25}, {P::Normal, 39}}},
        {"no label",
         running(10 * MINUTE, ""),
         {"📚 10m", "10m · Gladwhirl", {BadgeKind::Minutes, 10}, {P::Normal, 75}}},
        {"30 seconds left",
         running(30 * SECOND),
         {"📚 <1m", "<1m · Write · Gladwhirl", {BadgeKind::Minutes, 1}, {P::Normal, 99}}},
        {"past the bell before the bell status arrives",
         running(-5 * SECOND),
         {"📚 0m", "0m · Write · Gladwhirl", {BadgeKind::Minutes, 0}, {P::Normal, 100}}},
        {"halves round away from zero",
         running(7 * SECOND, "Write", 8 * SECOND),
         {"📚 <1m", "<1m · Write · Gladwhirl", {BadgeKind::Minutes, 1}, {P::Normal, 13}}},
        {"no total: progress 0",
         running(5 * MINUTE, "Write", std::nullopt),
         {"📚 5m", "5m · Write · Gladwhirl", {BadgeKind::Minutes, 5}, {P::Normal, 0}}},
        {"zero total: progress 0",
         running(5 * MINUTE, "Write", 0),
         {"📚 5m", "5m · Write · Gladwhirl", {BadgeKind::Minutes, 5}, {P::Normal, 0}}},
        {"more left than the total (clock moved back)",
         running(50 * MINUTE),
         {"📚 50m", "50m · Write · Gladwhirl", {BadgeKind::Minutes, 50}, {P::Normal, 0}}},
        {"paused at 0.426",
         withState("paused", 0.426),
         {"⏸", "⏸ Write · Gladwhirl", {BadgeKind::Paused, 0}, {P::Paused, 43}}},
        {"paused above 1",
         withState("paused", 1.7),
         {"⏸", "⏸ Write · Gladwhirl", {BadgeKind::Paused, 0}, {P::Paused, 100}}},
        {"paused below 0",
         withState("paused", -0.2),
         {"⏸", "⏸ Write · Gladwhirl", {BadgeKind::Paused, 0}, {P::Paused, 0}}},
        {"paused without progress",
         withState("paused"),
         {"⏸", "⏸ Write · Gladwhirl", {BadgeKind::Paused, 0}, {P::Paused, 0}}},
        {"bell",
         withState("bell"),
         {"⏸", "✓ Write · Gladwhirl", {BadgeKind::Done, 0}, {P::Normal, 100}}},
        {"running without endsAt is idle", runningWithoutEnd, {"idle title", "Gladwhirl", {}, {}}},
        {"idle", withState("idle", 0.5), {"⏸", "Gladwhirl", {}, {}}},
        {"unknown state", withState("ringing"), {"⏸", "Gladwhirl", {}, {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(viewTray(c.status, NOW), c.expected) << c.name;
    }
}

TEST(TrayRefresh, FirstRefreshFromEmptyStateAppliesTheBaseImageAndTitle) {
    // An empty TrayApplied matches no view, not even the idle one, so everything is drawn once at
    // the start.
    TrayApplied applied;
    const auto refresh = refreshTray(applied, TrayStatus{}, NOW);
    EXPECT_TRUE(refresh.icon);
    EXPECT_TRUE(refresh.windowTitle);
    EXPECT_TRUE(refresh.progress);
    EXPECT_EQ(refresh.view.badge.kind, BadgeKind::None);
    EXPECT_EQ(refresh.view.windowTitle, "Gladwhirl");
    EXPECT_EQ(refresh.view.progress.status, ProgressStatus::None);
}

TEST(TrayRefresh, AppliesOnlyWhatChanged) {
    TrayApplied applied;
    const auto status = running(25 * MINUTE);
    // Only fills in the remembered view; the calls below are compared with it.
    refreshTray(applied, status, NOW);

    // One second later: same minutes, same percent.
    auto refresh = refreshTray(applied, status, NOW + SECOND);
    // 24 min 59 s still rounds up to 25, and progress goes from 37.5 to about 37.54 percent, both
    // shown as 38.
    EXPECT_FALSE(refresh.icon || refresh.windowTitle || refresh.progress);

    // The minutes drop from 25 to 24 just past the minute.
    refresh = refreshTray(applied, status, NOW + MINUTE + 1);
    EXPECT_TRUE(refresh.icon);
    EXPECT_TRUE(refresh.windowTitle);
    EXPECT_EQ(refresh.view.badge.minutes, 24);

    // Only the colour changes: a new icon, nothing else.
    auto recoloured = status;
    recoloured.colour = "#FFEE00";
    // Uses the same moment as the previous call, so minutes and percent can't change and the
    // colour is the only difference.
    refresh = refreshTray(applied, recoloured, NOW + MINUTE + 1);
    EXPECT_TRUE(refresh.icon);
    EXPECT_FALSE(refresh.windowTitle || refresh.progress);
    EXPECT_EQ(refresh.colour, "#FFEE00");
}

TEST(TrayRefresh, IdleAfterTheBellRemovesTheBar) {
    TrayApplied applied;
    refreshTray(applied, withState("bell"), NOW);
    const auto refresh = refreshTray(applied, TrayStatus{}, NOW + SECOND);
    // The bell left a full bar at 100 percent. Going idle has to be flagged as a change, or that
    // bar would stay on the taskbar.
    EXPECT_TRUE(refresh.progress);
    EXPECT_EQ(refresh.view.progress, (TaskbarProgress{ProgressStatus::None, 0}));
    EXPECT_TRUE(refresh.icon);
}

} // namespace
} // namespace gw
