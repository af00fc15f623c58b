/*
 * Holds the panel QML reads and replaces it only when something in it has changed. A store change
 * rebuilds the feed and starts or stops the second tick, and each tick computes the panel again
 * from that feed and the current time.
 */
#include "ui/mini/mini_timer_model.h"

#include "app/app_store.h"
#include "app/sync_rules.h"

namespace gw {

MiniTimerModel::MiniTimerModel(ActionFailures& failures, SecondTick& ticks, Clock now,
                               QObject* parent)
    : ScreenModel(failures, std::move(now), parent), ticks_(ticks) {
    setActive(true);
}

void MiniTimerModel::refresh(const AppState& state, const AppState*) {
    feed_.reset();
    if (const auto display = activeDisplay(state, englishTexts()))
        feed_ = MiniTimerFeed{*display, state.active->timer, timerConfigFrom(state.settings),
                              state.settings.showTimerNumbers};
    // A paused block stands still: nothing to redraw until it runs again.
    if (feed_ && feed_->timer.status == TimerStatus::Running)
        ticks_.follow(this, &MiniTimerModel::tick, SecondTick::originOf(feed_->timer));
    else
        ticks_.unfollow(this);
    // Called directly too, because a paused or missing block gets no ticks and its panel must
    // still be brought up to date.
    tick();
}

void MiniTimerModel::tick() {
    const MiniPanel panel = miniPanelFor(feed_, now(), englishTexts());
    // The properties share one signal, so an unchanged panel must not wake their bindings.
    if (panel == panel_)
        return;
    panel_ = panel;
    Q_EMIT panelChanged();
}

void MiniTimerModel::send(const QString& command) {
    attempt("timer-command", [&](AppStore& store) {
        store.services().platform->broadcast("timer-command", command.toStdString());
    });
}

} // namespace gw
