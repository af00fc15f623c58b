// One window with a 280 px timer disc whose remaining fraction steps once a second, as on the
// Focus screen; with --hidden the same window and clock with the disc hidden. bench/disc_cpu.py
// measures the difference: what redrawing the disc costs.
#include "ui/bridges.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstring>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

int main(int argc, char** argv) {
    const bool hidden = argc > 1 && std::strcmp(argv[1], "--hidden") == 0;
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QObject startup;
    gw::UiBridges bridges(startup);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setInitialProperties({{QStringLiteral("discShown"), !hidden}});
    engine.loadData(R"(
        import QtQuick
        import Gladwhirl
        Window {
            property bool discShown: true
            property int seconds: 0
            width: 400; height: 400; visible: true; color: Theme.bg
            TimerDisc {
                anchors.centerIn: parent
                visible: discShown
                remaining: 1 - seconds / 3600
            }
            Timer { interval: 1000; repeat: true; running: true; onTriggered: seconds += 1 }
        })");
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
