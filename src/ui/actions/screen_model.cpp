#include "ui/actions/screen_model.h"

#include "app/app_store.h"
#include "ui/actions/action_failures.h"

namespace gw {

ScreenModel::ScreenModel(ActionFailures& failures, Clock now, QObject* parent)
    : QObject(parent), failures_(failures), now_(std::move(now)) {}

ScreenModel::~ScreenModel() {
    stopListening();
}

void ScreenModel::follow(AppStore* store) {
    stopListening();
    store_ = store;
    // Without a store there is nothing to show; what was shown goes too.
    if (!store_ && active_)
        refresh(AppState{}, nullptr);
    listen();
    Q_EMIT activeChanged();
}

void ScreenModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    stopListening();
    listen();
    Q_EMIT activeChanged();
}

bool ScreenModel::attempt(const char* what, const std::function<void(AppStore&)>& action) {
    if (!store_)
        return false;
    return failures_.attempt(what, [&] { action(*store_); });
}

void ScreenModel::listen() {
    if (!store_ || !active_)
        return;
    refresh(store_->state(), nullptr);
    unsubscribe_ = store_->subscribe(
        [this](const AppState& state, const AppState& previous) { refresh(state, &previous); });
}

void ScreenModel::stopListening() {
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
}

} // namespace gw
