#include "app/app_store.h"
#include "ui/app_fonts.h"
#include "ui/bridges.h"
#include "web/page_js.h"
#include "web/page_storage.h"
#include "web/web_platform.h"
#include "web/web_runtime.h"
#include "web/web_startup.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

namespace {

Q_LOGGING_CATEGORY(lcPage, "gladwhirl.web", QtInfoMsg)

const char* const kMainWindowFile = "qrc:/Gladwhirl/windows/MainWindow.qml";

// Everything the page holds. The browser's event loop outlives main(), so this is never freed:
// the page's life is the program's.
struct Page {
    gw::PageStorage storage;
    gw::WebStartup startup{storage};
    gw::UiBridges bridges{startup};
    gw::WebRuntime runtime{bridges.pageWindows};
    QQmlApplicationEngine engine;
};

void wire(Page& page) {
    gw::WebRuntime& runtime = page.runtime;
    gw::UiBridges& bridges = page.bridges;
    runtime.setNavigator([&bridges](const std::string& route) {
        bridges.router.navigate(QString::fromStdString(route));
    });
    runtime.setFailureReporter(
        [&bridges](const std::string& what, const std::string& error, gw::FailureSource source) {
            bridges.failures.report(what.c_str(), QString::fromStdString(error), source);
        });
    // What the page shows, in its console: all a test or a curious user can read of a canvas.
    QObject::connect(&bridges.router, &gw::Router::routeChanged, &bridges.router,
                     [&bridges] { qCInfo(lcPage) << "route" << bridges.router.path(); });
    QObject::connect(&runtime, &gw::WebRuntime::storeChanged, &runtime,
                     [&bridges](gw::AppStore* store) { bridges.follow(store); });
    page.startup.setReadyStep([&runtime](gw::Database& database) { runtime.loadStore(database); });
    QObject::connect(&page.startup, &gw::WebStartup::opening, &runtime,
                     [&runtime] { runtime.dropStore(); });
    QObject::connect(&page.startup, &gw::WebStartup::ready, &runtime,
                     [&runtime] { runtime.startSync(); });
    gw::WebPlatform& platform = runtime.platform();
    gw::page::listen({[&platform](const std::string& message) { platform.fromOtherTab(message); },
                      [&platform](const std::string& event) { platform.pageEvent(event); },
                      [&page] { page.storage.flush(); },
                      // Every tab holds a copy of its own and stores it whole: one that went on
                      // with an older copy would store over what another tab saved since. So a
                      // tab opens the newest copy again as soon as another one stores it.
                      [&page](const std::string& key) {
                          if (key != gw::PageStorage::kKey)
                              return;
                          qCInfo(lcPage) << "another tab stored its copy";
                          page.startup.reload();
                      }});
}

// The loading screen is drawn first; the database opens once it is on screen.
void openAfterFirstFrame(QQuickWindow* window, gw::WebStartup& startup, const gw::Router& router) {
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(window, &QQuickWindow::frameSwapped, window, [once, &startup] {
        QObject::disconnect(*once);
        qCInfo(lcPage) << "first frame";
        QTimer::singleShot(0, &startup, [&startup] { startup.begin(); });
    });
    QObject::connect(&startup, &gw::WebStartup::ready, window, [window, &router] {
        auto ready = std::make_shared<QMetaObject::Connection>();
        *ready = QObject::connect(window, &QQuickWindow::frameSwapped, window, [ready, &router] {
            QObject::disconnect(*ready);
            qCInfo(lcPage) << "route" << router.path();
            qCInfo(lcPage) << "ready frame";
        });
    });
}

} // namespace

int main(int argc, char** argv) {
    auto* app = new QGuiApplication(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Gladwhirl"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    gw::loadAppFonts();

    auto* page = new Page;
    wire(*page);
    page->engine.addImportPath(QStringLiteral("qrc:/"));
    gw::UiBridges::attach(page->engine);
    page->engine.load(QUrl(QString::fromLatin1(kMainWindowFile)));
    auto* window = page->engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(page->engine.rootObjects().constFirst());
    if (!window) {
        qCCritical(lcPage) << "the main window could not be built";
        return 1;
    }
    openAfterFirstFrame(window, page->startup, page->bridges.router);
    window->showFullScreen();
    return app->exec();
}
