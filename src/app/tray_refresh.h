#pragma once

// What the host derives once a second from the last tray status: the tray title, the main
// window's title, the badge and the taskbar progress, and which of them changed since they were
// last applied.

#include <cstdint>
#include <optional>
#include <string>

#include "app/platform.h"
#include "core/dates.h"
#include "core/tray_badge.h"

namespace gw {

inline constexpr std::string_view PRODUCT_NAME = "Gladwhirl";

enum class ProgressStatus { None, Normal, Paused };

struct TaskbarProgress {
    ProgressStatus status = ProgressStatus::None;
    int percent = 0; // 0-100; 0 when the status is None

    bool operator==(const TaskbarProgress&) const = default;
};

struct TrayView {
    std::string trayTitle;
    std::string windowTitle;
    TrayBadge badge;
    TaskbarProgress progress;

    bool operator==(const TrayView&) const = default;
};

// "0m" at or after the bell, "<1m" under a minute, "25m", "1h 05m".
std::string trayMinutesText(std::int64_t leftMs);

TrayView viewTray(const TrayStatus& status, std::int64_t now);

// What the refresh last applied. Empty optionals are values no real title or progress equals,
// so a forgotten record always counts as changed.
struct TrayApplied {
    std::optional<std::string> trayTitle;
    std::string iconKey;
    std::string windowTitle;
    std::optional<TaskbarProgress> progress;

    bool operator==(const TrayApplied&) const = default;
};

struct TrayRefresh {
    TrayView view;
    std::optional<std::string> colour; // the status's colour text, for drawing the badge
    bool icon = false;
    bool windowTitle = false;
    bool progress = false;

    bool operator==(const TrayRefresh&) const = default;
};

// Records the new values in `applied` and says which ones have to be carried out.
TrayRefresh refreshTray(TrayApplied& applied, const TrayStatus& status, std::int64_t now);

} // namespace gw
