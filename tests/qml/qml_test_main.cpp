// Qt Quick Test runner for the Gladwhirl module: the bridges registered as in the app, the
// fonts loaded, the module found in the resources wherever the runner is started.
#include "startup_stand_in.h"
#include "ui/app_fonts.h"
#include "ui/bridges.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        gw::loadAppFonts();
        bridges_ = std::make_unique<gw::UiBridges>(startup_);
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        gw::UiBridges::attach(*engine);
    }

private:
    gw::StartupStandIn startup_;
    std::unique_ptr<gw::UiBridges> bridges_;
};

QUICK_TEST_MAIN_WITH_SETUP(gladwhirl_qml, Setup)

#include "qml_test_main.moc"
