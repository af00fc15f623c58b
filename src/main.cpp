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
    host.setStoreListener([&bridges](gw::AppStore* store) { bridges.follow(store); });
    return host.run();
}
