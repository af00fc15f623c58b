#include "ui/bridges.h"

#include "app/app_store.h"

#include <QQmlEngine>

namespace gw {

UiBridges::UiBridges(QObject& startup) {
    const char* uri = "Gladwhirl";
    qmlRegisterSingletonInstance(uri, 1, 0, "Appearance", &appearance);
    qmlRegisterSingletonInstance(uri, 1, 0, "Texts", &texts);
    qmlRegisterSingletonInstance(uri, 1, 0, "MascotArt", &mascotArt);
    qmlRegisterSingletonInstance<QObject>(uri, 1, 0, "Startup", &startup);
}

UiBridges::~UiBridges() {
    follow(nullptr);
}

void UiBridges::follow(AppStore* store) {
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
    if (!store)
        return;
    auto apply = [this](const AppState& state) {
        appearance.setPreferences(QString::fromStdString(state.settings.theme),
                                  QString::fromStdString(state.settings.motion));
    };
    apply(store->state());
    unsubscribe_ =
        store->subscribe([apply](const AppState& state, const AppState&) { apply(state); });
}

} // namespace gw
