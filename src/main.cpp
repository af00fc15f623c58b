#include "desktop/host.h"
#include "ui/bridges.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

int main(int argc, char** argv) {
    gw::Host host(argc, argv);
    if (!host.isFirstInstance())
        return 0;
    gw::UiBridges bridges(host);
    return host.run();
}
