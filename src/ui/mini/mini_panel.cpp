/*
 * Turns a timer feed and a given instant into the values a small panel shows. viewTimer works out
 * phase and times once, and the texts, the disc and the button's command are all picked from that
 * one view. Without a feed the default panel comes back.
 */
#include "ui/mini/mini_panel.h"

namespace gw {
namespace {

std::int64_t minutesRoundedUp(std::int64_t ms) {
    // Integer division rounds down, so almost a minute is added first: 60001 ms gives 2, 60000
    // gives 1 and 0 stays 0.
    return (ms + MINUTE_MS - 1) / MINUTE_MS;
}

} // namespace

MiniPanel miniPanelFor(const std::optional<MiniTimerFeed>& feed, std::int64_t now,
                       const TextCatalogue& texts) {
    MiniPanel panel;
    if (!feed)
        return panel;
    const TimerView view = viewTimer(feed->timer, now, feed->config);
    const bool bell = view.phase == TimerPhase::Bell;
    panel.running = true;
    panel.title = feed->display.title;
    panel.icon = feed->display.icon;
    panel.colour = feed->display.colour;
    panel.remaining = 1 - view.progress;
    panel.phase = std::string(timerPhaseName(view.phase));
    panel.discLabel =
        texts.lookup("focus.timerLabel", {{"count", minutesRoundedUp(view.remainingMs)}});
    // At the bell the question shows even to someone who hides the numbers.
    if (bell)
        panel.line = texts.lookup("focus.stillFlying");
    else if (feed->showNumbers)
        panel.line = formatTimer(view.remainingMs);
    panel.paused = feed->timer.status == TimerStatus::Paused;
    if (view.canExtend && (bell || view.phase == TimerPhase::WrapUp))
        panel.extendLabel =
            texts.lookup("focus.extend", {{"minutes", view.nextExtensionMs / MINUTE_MS}});
    panel.openCommand = bell ? "wrap" : "open";
    return panel;
}

} // namespace gw
