#include "ui/focus/away_model.h"

#include "app/app_store.h"
#include "core/texts.h"

namespace gw {

AwayModel::AwayModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {
    setActive(true);
}

void AwayModel::refresh(const AppState& state, const AppState*) {
    if (state.awayGapMs == gapMs_)
        return;
    gapMs_ = state.awayGapMs;
    Q_EMIT changed();
}

// A gap of 90 s gives (90000 + 30000) / 60000 = 2 minutes, one of 89 s gives 1.
QString AwayModel::body() const {
    // Whole minutes, halves up.
    const std::int64_t minutes = (gapMs_ + MINUTE_MS / 2) / MINUTE_MS;
    return QString::fromStdString(t("focus.awayBody", {{"minutes", minutes}}));
}

void AwayModel::resolve(bool countIt) {
    request("resolveAway", [countIt](AppStore& store) { store.resolveAway(countIt); });
}

} // namespace gw
