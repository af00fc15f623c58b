#include "ui/mini/mini_timer_model.h"

#include "app/app_store.h"
#include "app/sync_rules.h"

namespace gw {

MiniTimerModel::MiniTimerModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &MiniTimerModel::tick);
    setActive(true);
}

void MiniTimerModel::refresh(const AppState& state, const AppState*) {
    feed_.reset();
    if (const auto display = activeDisplay(state, englishTexts()))
        feed_ = MiniTimerFeed{*display, state.active->timer, timerConfigFrom(state.settings),
                              state.settings.showTimerNumbers};
    if (feed_ && !clock_.isActive())
        clock_.start();
    else if (!feed_)
        clock_.stop();
    tick();
}

void MiniTimerModel::tick() {
    const MiniPanel panel = miniPanelFor(feed_, now(), englishTexts());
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
