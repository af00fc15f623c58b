#include "ui/actions/screen_model.h"

#include "app/app_store.h"
#include "app/platform.h"
#include "ui/actions/action_failures.h"

#include <exception>

namespace gw {

ScreenModel::ScreenModel(ActionFailures& failures, Clock now, QObject* parent)
    : QObject(parent), failures_(failures), now_(std::move(now)) {}

std::string ScreenModel::platformKind() const {
    const Platform* platform = store_ ? store_->services().platform : nullptr;
    return platform ? platform->kind() : "desktop";
}

ScreenModel::~ScreenModel() {
    stopListening();
}

void ScreenModel::follow(AppStore* store) {
    stopListening();
    store_ = store;
    // Without a store there is nothing to show; what was shown goes too.
    if (!store_ && active_)
        guardedRefresh(AppState{}, nullptr);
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

void ScreenModel::request(const char* what, std::function<void(AppStore&)> action,
                          std::function<void()> done) {
    if (!store_)
        return;
    AppStore* store = store_;
    // The screen may be gone by the time a retried action settles; the failures outlive it.
    ActionFailures* failures = &failures_;
    store->actions().run(
        [store, action = std::move(action)] { action(*store); },
        [failures, what, done = std::move(done)](const std::optional<ActionFailure>& failure) {
            if (failure)
                failures->report(what, QString::fromStdString(failure->text), failure->source);
            else {
                failures->dismiss();
                if (done)
                    done();
            }
        });
}

void ScreenModel::listen() {
    if (!store_ || !active_)
        return;
    guardedRefresh(store_->state(), nullptr);
    unsubscribe_ = store_->subscribe([this](const AppState& state, const AppState& previous) {
        guardedRefresh(state, &previous);
    });
}

void ScreenModel::guardedRefresh(const AppState& state, const AppState* previous) {
    // A model that throws while reading the state must not take the store's listeners (and the
    // action that published) down with it; the shell shows the error screen instead.
    try {
        refresh(state, previous);
    } catch (const std::exception& error) {
        failures_.reportBrokenScreen(metaObject()->className(), QString::fromUtf8(error.what()));
    }
}

void ScreenModel::stopListening() {
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
}

} // namespace gw
