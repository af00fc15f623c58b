#include "desktop/host.h"
#include "desktop/startup.h"
#include "ui/app_fonts.h"
#include "ui/bridges.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

int main(int argc, char** argv) {
    gw::Host host(argc, argv);
    if (!host.isFirstInstance())
        return 0;
    gw::loadAppFonts();
    gw::UiBridges bridges(host.startup());
    gw::UiBridges::attach(host.engine());
    host.setSmallEngineSetUp(&gw::UiBridges::attachFollowingSystem);
    host.setStoreListener([&bridges](gw::AppStore* store) { bridges.follow(store); });
    host.setFailureReporter(
        [&bridges](const std::string& what, const std::string& error, gw::FailureSource source) {
            bridges.failures.report(what.c_str(), QString::fromStdString(error), source);
        });
    host.setNavigator([&bridges](const std::string& route) {
        bridges.router.navigate(QString::fromStdString(route));
    });
    return host.run();
}
