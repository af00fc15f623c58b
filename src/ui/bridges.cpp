#include "ui/bridges.h"

#include "desktop/host.h"
#include "desktop/startup.h"

#include <QQmlEngine>

namespace gw {

UiBridges::UiBridges(Host& host) {
    const char* uri = "Gladwhirl";
    qmlRegisterSingletonInstance(uri, 1, 0, "Appearance", &appearance);
    qmlRegisterSingletonInstance(uri, 1, 0, "Texts", &texts);
    qmlRegisterSingletonInstance(uri, 1, 0, "MascotArt", &mascotArt);
    qmlRegisterSingletonInstance<QObject>(uri, 1, 0, "Startup", &host.startup());
}

} // namespace gw
