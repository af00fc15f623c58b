/*
 * Turns a tray status and an instant into what the tray and taskbar should show, and works out
 * which parts need applying again. viewTray builds the whole view from the status alone, while
 * refreshTray compares it with the values last applied, stores the new ones and flags the
 * differences.
 */
#include "app/tray_refresh.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

constexpr std::string_view SEPARATOR = " · ";

// Rounds up for positive values: 60001 by 60000 gives 2. Negative values truncate towards zero.
std::int64_t ceilDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor + (value % divisor > 0 ? 1 : 0);
}

// Halves away from zero, as the taskbar percentages are specified.
int percentOf(double fraction) {
    return static_cast<int>(std::lround(100 * std::clamp(fraction, 0.0, 1.0)));
}

std::string titled(std::string_view lead, const std::string& label) {
    std::string title(lead);
    if (!label.empty()) {
        title.append(SEPARATOR).append(label);
    }
    return title.append(SEPARATOR).append(PRODUCT_NAME);
}

std::string marked(std::string_view sign, const std::string& label) {
    return std::string(sign) + " " + label + std::string(SEPARATOR) + std::string(PRODUCT_NAME);
}

// Once endsAt has passed, left is negative: the text reads 0m, the badge is held at 0 and
// percentOf caps a timed block at 100.
TrayView runningView(const TrayStatus& status, std::int64_t endsAt, std::int64_t now) {
    const std::int64_t left = endsAt - now;
    const std::string minutes = trayMinutesText(left);
    TrayView view;
    view.trayTitle = status.prefix + minutes;
    view.windowTitle = titled(minutes, status.label);
    view.badge = {BadgeKind::Minutes, ceilDiv(std::max<std::int64_t>(left, 0), MINUTE_MS)};
    // A missing or zero total would make the division meaningless, so progress stays at 0. With 10
    // of 25 minutes left, done is 1 - 0.4 and the bar shows 60.
    const bool timed = status.totalMs && *status.totalMs >= 1;
    const double done =
        timed ? 1.0 - static_cast<double>(left) / static_cast<double>(*status.totalMs) : 0.0;
    view.progress = {ProgressStatus::Normal, percentOf(done)};
    return view;
}

// Holds everything the icon comparison depends on. The minutes are whole, so in a countdown the
// key changes once a minute, not at each tick.
std::string iconKey(const TrayView& view, const std::optional<std::string>& colour) {
    std::string key;
    switch (view.badge.kind) {
    case BadgeKind::None:
        key = "none";
        break;
    case BadgeKind::Paused:
        key = "paused";
        break;
    case BadgeKind::Done:
        key = "done";
        break;
    case BadgeKind::Minutes:
        key = "minutes:" + std::to_string(view.badge.minutes);
        break;
    }
    return key + "|" + colour.value_or("");
}

} // namespace

std::string trayMinutesText(std::int64_t leftMs) {
    if (leftMs < 1) {
        return "0m";
    }
    if (leftMs < MINUTE_MS) {
        return "<1m";
    }
    const std::int64_t m = ceilDiv(leftMs, MINUTE_MS);
    // Tested after rounding up: 59 minutes exactly gives 59m, one millisecond more gives 1h 00m.
    if (m <= 59) {
        return std::to_string(m) + "m";
    }
    const std::int64_t rest = m % 60;
    return std::to_string(m / 60) + "h " + (rest < 10 ? "0" : "") + std::to_string(rest) + "m";
}

TrayView viewTray(const TrayStatus& status, std::int64_t now) {
    if (status.state == "bell") {
        return {status.title,
                marked("✓", status.label),
                {BadgeKind::Done, 0},
                {ProgressStatus::Normal, 100}};
    }
    if (status.state == "paused") {
        return {status.title,
                marked("⏸", status.label),
                {BadgeKind::Paused, 0},
                {ProgressStatus::Paused, percentOf(status.progress.value_or(0))}};
    }
    // A running status without an end instant falls through to the plain view below, with no badge
    // or progress.
    if (status.state == "running" && status.endsAt) {
        return runningView(status, *status.endsAt, now);
    }
    return {status.title, std::string(PRODUCT_NAME), {}, {}};
}

TrayRefresh refreshTray(TrayApplied& applied, const TrayStatus& status, std::int64_t now) {
    TrayRefresh refresh;
    refresh.view = viewTray(status, now);
    refresh.colour = status.colour;
    applied.trayTitle = refresh.view.trayTitle;

    std::string key = iconKey(refresh.view, status.colour);
    // The key is stored as soon as it differs, so the flag is raised once per change and the
    // caller must act on it. The full view is returned either way.
    if (key != applied.iconKey) {
        applied.iconKey = std::move(key);
        refresh.icon = true;
    }
    if (refresh.view.windowTitle != applied.windowTitle) {
        applied.windowTitle = refresh.view.windowTitle;
        refresh.windowTitle = true;
    }
    if (refresh.view.progress != applied.progress) {
        applied.progress = refresh.view.progress;
        refresh.progress = true;
    }
    return refresh;
}

} // namespace gw
