#pragma once

// What the mini timer shows for the running block at an instant: a pure function of the block's
// look, its stored timer and the timer settings, so the panel keeps counting on its own clock
// between store changes and never drifts from the main window.

#include <cstdint>
#include <optional>
#include <string>

#include "core/block_display.h"
#include "core/texts.h"
#include "core/timer.h"

namespace gw {

struct MiniPanel {
    bool running = false; // false: the idle line alone
    std::string title;
    std::string icon;
    std::string colour;
    double remaining = 1; // the disc's fraction
    std::string phase;    // timerPhaseName
    std::string discLabel;
    // The small line under the title; empty when it is not shown.
    std::string line;
    bool paused = false;
    // The extend button's name; empty when there is no extend button.
    std::string extendLabel;
    // The open button's command: "wrap" at the bell, else "open".
    std::string openCommand = "open";

    bool operator==(const MiniPanel&) const = default;
};

struct MiniTimerFeed {
    BlockDisplay display;
    TimerState timer;
    TimerConfig config;
    bool showNumbers = false;
};

MiniPanel miniPanelFor(const std::optional<MiniTimerFeed>& feed, std::int64_t now,
                       const TextCatalogue& texts);

} // namespace gw
