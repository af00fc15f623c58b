// How long the screens take to show on five years of daily use, measured through the real
// screens and models in this process with the software renderer: from the navigation to the
// first drawing with the screen's data in it. Then a JSON export of everything, with the longest
// time the GUI thread went without handling events while the export was built and saved.
#include "app/app_store.h"
#include "app_in_process.h"
#include "core/dates.h"
#include "find_item.h"
#include "five_year_database.h"
#include "recording_platform.h"
#include "storage/repositories.h"
#include "ui/app_fonts.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <vector>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

namespace {

using namespace gw;
using gw::test::findItem;

constexpr int kRuns = 7;
constexpr int kWaitMs = 30'000;
// The screen left for before each measured visit: one that reads nothing from the store.
const QString kElsewhere = QStringLiteral("/help");

double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Until the screen is drawn, and for a screen whose model reads in the background (`model`
// set), until its data came and was drawn too.
template <class Model> double shownMs(AppInProcess& app, const QString& location, Model* model) {
    QEventLoop loop;
    bool loaded = model == nullptr;
    QMetaObject::Connection connection;
    if constexpr (!std::is_same_v<Model, QObject>) {
        if (model)
            connection = QObject::connect(model, &Model::loaded, &loop, [&] {
                loaded = true;
                loop.quit();
            });
    }
    QElapsedTimer timer;
    timer.start();
    app.show(location);
    if (!loaded) {
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        app.settle();
    }
    QObject::disconnect(connection);
    return loaded ? msSince(timer) : -1;
}

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-26s p50 %7.1f ms  max %7.1f ms  (%zu runs)\n", what, times[times.size() / 2],
                times.back(), times.size());
}

template <class Model>
void measureScreen(AppInProcess& app, const char* what, const QString& location, Model* model) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        app.show(kElsewhere);
        times.push_back(shownMs(app, location, model));
    }
    report(what, times);
}

// The export from the button press to the saved file, and the longest gap between two turns of
// the GUI thread's event loop meanwhile.
void measureExport(AppInProcess& app, test::RecordingPlatform& platform) {
    app.show(QStringLiteral("/settings"));
    SettingsModel& settings = app.bridges().settings;
    QEventLoop loop;
    QElapsedTimer total, sinceTurn;
    double longestStall = 0;
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, msSince(sinceTurn));
        sinceTurn.restart();
    });
    QObject::connect(&settings, &SettingsModel::exportChanged, &loop, [&] {
        if (settings.exporting().isEmpty())
            loop.quit();
    });
    const std::size_t saved = platform.savedFiles.size();
    total.start();
    sinceTurn.start();
    turns.start();
    settings.exportData(QStringLiteral("json"));
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The file is saved right after the export says it is done.
    QCoreApplication::processEvents();
    longestStall = std::max(longestStall, msSince(sinceTurn));
    turns.stop();
    const double size = platform.savedFiles.size() > saved
                            ? static_cast<double>(platform.savedFiles.back().second.size())
                            : -1;
    std::printf("%-26s %7.1f ms  longest GUI-thread stall %5.1f ms  (%.1f MiB)\n", "JSON export",
                msSince(total), longestStall, size / (1024 * 1024));
}

// One frame of the plan builder scrolled a step, with the action bar floating over the page,
// drawn with the blur under the bar and without it: what the blur adds to a scrolling frame.
void measureBarScroll(AppInProcess& app) {
    app.show(QStringLiteral("/plan?new=1"));
    QQuickWindow& window = app.main();
    QQuickItem* main = findItem(window.contentItem(), QStringLiteral("main"));
    QQuickItem* blur = findItem(window.contentItem(), QStringLiteral("actionBarBlur"));
    if (!main || !blur) {
        std::printf("%-26s (no builder page)\n", "Plan bar, scrolling");
        return;
    }
    const qreal end = main->property("contentHeight").toReal() - main->height();
    for (const bool blurred : {true, false}) {
        std::vector<double> times;
        for (int step = 0; step < 40; ++step) {
            // Above the page's end, so the bar floats: up and down through 200 px.
            main->setProperty("contentY", std::max<qreal>(0, end - 240 + (step % 20) * 10));
            if (!blurred)
                blur->setVisible(false);
            QElapsedTimer timer;
            timer.start();
            window.grabWindow();
            times.push_back(msSince(timer));
        }
        report(blurred ? "Plan bar frame, blurred" : "Plan bar frame, plain", times);
    }
}

} // namespace

int main(int argc, char** argv) {
    // bench/run-all.sh runs it with no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // GW_BENCH_OPENGL=1 (with a display) draws as the app does by default.
    if (!qEnvironmentVariableIsSet("GW_BENCH_OPENGL"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    loadAppFonts();

    FiveYearDatabase data{"screens-bench", FiveYearDatabase::Today::Running};
    std::int64_t clock = atClockTime(data.today(), "18:00");
    Repositories repos{data.db(), [&] { return clock; }};
    test::RecordingPlatform platform;
    AppStore store{Services{&repos, &platform, nullptr}, [&] { return clock; }};
    store.init();
    store.updateSettings({{"onboardingDone", true}, {"motion", "reduced"}});

    AppInProcess app([&] { return clock; });
    if (!app.loaded())
        return 1;
    QElapsedTimer opening;
    opening.start();
    app.open(store);
    std::printf("%-26s %7.1f ms\n", "Today, first opening", msSince(opening));

    UiBridges& bridges = app.bridges();
    using None = QObject;
    measureScreen<None>(app, "Today", QStringLiteral("/"), nullptr);
    measureScreen<None>(app, "Plan", QStringLiteral("/plan"), nullptr);
    measureBarScroll(app);
    measureScreen<None>(app, "Tasks (2,000)", QStringLiteral("/tasks"), nullptr);
    measureScreen(app, "Calendar", QStringLiteral("/calendar"), &bridges.calendar);
    measureScreen(app, "Past days", QStringLiteral("/history"), &bridges.history);
    measureScreen(app, "A past day's wins",
                  QStringLiteral("/summary/") + QString::fromStdString(addDays(data.today(), -1)),
                  &bridges.summary);
    std::printf("%-26s %7.1f MiB\n", "resident, every screen", residentKiB() / 1024.0);
    measureExport(app, platform);
    return 0;
}
