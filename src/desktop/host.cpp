#include "desktop/host.h"

#include "app/app_store.h"
#include "desktop/app_windows.h"
#include "desktop/desktop_runtime.h"
#include "desktop/os_desktop.h"
#include "desktop/single_instance.h"
#include "desktop/startup.h"
#include "desktop/tray.h"
#include "storage/database.h"

#include <QLoggingCategory>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace gw {

Q_LOGGING_CATEGORY(lcFirstFrame, "gladwhirl.startup.frame", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHost, "gladwhirl.host", QtInfoMsg)

namespace {

constexpr int kFirstFrameWaitMs = 1000;
constexpr int kCaptureWarmUpMs = 1500;

const char* const kMainWindowFile = "qrc:/Gladwhirl/windows/MainWindow.qml";
const char* const kMiniWindowFile = "qrc:/Gladwhirl/windows/MiniWindow.qml";
const char* const kCaptureWindowFile = "qrc:/Gladwhirl/windows/CaptureWindow.qml";

long long monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The benchmark reads when the application itself is first drawn, after start-up: the first
// frame once start-up is ready.
void logReadyFrame(QQuickWindow* window, Startup* startup) {
    QObject::connect(startup, &Startup::ready, window, [window] {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(window, &QQuickWindow::frameSwapped, window, [once] {
            QObject::disconnect(*once);
            qCDebug(lcFirstFrame, "ready frame at %lld ms", monotonicMs());
        });
    });
}

// What is not needed to draw the loading screen waits for its first frame, so that frame comes
// as soon as it can; the benchmark reads its monotonic instant from the log. A window that is
// never drawn (no display to draw on) must not hold start-up back, hence the timer.
void afterFirstFrame(QQuickWindow* window, std::function<void()> next) {
    auto once = std::make_shared<std::atomic<bool>>(false);
    auto runOnce = [once, window, next = std::move(next)] {
        if (!once->exchange(true))
            QMetaObject::invokeMethod(window, next, Qt::QueuedConnection);
    };
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [once, runOnce] {
            if (once->load())
                return;
            qCDebug(lcFirstFrame, "first frame at %lld ms", monotonicMs());
            runOnce();
        },
        Qt::DirectConnection);
    QTimer::singleShot(kFirstFrameWaitMs, window, runOnce);
}

} // namespace

Host::Host(int& argc, char** argv) : app_(argc, argv) {
    QApplication::setApplicationName(QString::fromLatin1(kAppId));
    QApplication::setApplicationVersion(QStringLiteral(GW_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setQuitOnLastWindowClosed(false);

    const LaunchAction action = launchActionOf(QApplication::arguments());
    instance_ = std::make_unique<SingleInstance>(QString::fromLatin1(kAppId));
    firstInstance_ = instance_->claimOrHandOver(action);
    if (!firstInstance_)
        return;
    qCInfo(lcHost) << "running on the platform" << QGuiApplication::platformName();
    nameProcess(QString::fromLatin1(kAppId));
    if (action != LaunchAction::Show)
        waitingActions_.push_back(action);

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    startup_ = std::make_unique<Startup>(databasePath(), nullptr);
}

Host::~Host() = default;

QString Host::databasePath() {
    return userDataFolder() + QStringLiteral("/gladwhirl.db");
}

QQuickWindow* Host::loadWindow(QQmlApplicationEngine& engine, const char* file) {
    const auto before = engine.rootObjects().size();
    engine.load(QUrl(QString::fromLatin1(file)));
    const auto objects = engine.rootObjects();
    auto* window =
        objects.size() == before + 1 ? qobject_cast<QQuickWindow*>(objects.last()) : nullptr;
    if (!window) {
        std::fprintf(stderr, "error while building Gladwhirl: %s\n", file);
        std::exit(1);
    }
    return window;
}

// The small windows have an engine of their own: one engine's singletons are one set of
// looks, and these follow the desktop rather than the settings.
QQuickWindow* Host::loadSmallWindow(const char* file) {
    if (!smallEngine_) {
        smallEngine_ = std::make_unique<QQmlApplicationEngine>();
        smallEngine_->addImportPath(QStringLiteral("qrc:/"));
        if (smallEngineSetUp_)
            smallEngineSetUp_(*smallEngine_);
    }
    return loadWindow(*smallEngine_, file);
}

void Host::buildWindows() {
    // Until the store has said otherwise, closing the main window hides it.
    windows_ = std::make_unique<AppWindows>(
        loadWindow(*engine_, kMainWindowFile), [this] { return loadSmallWindow(kMiniWindowFile); },
        [this] { return loadSmallWindow(kCaptureWindowFile); },
        [this] { return runtime_ && runtime_->closeToTaskbar(); });
    QObject::connect(instance_.get(), &SingleInstance::secondLaunch, windows_.get(),
                     [this](LaunchAction action) { perform(action); });
}

void Host::buildTray() {
    tray_ = std::make_unique<Tray>();
    QObject::connect(tray_.get(), &Tray::showMainRequested, windows_.get(),
                     &AppWindows::showMainWindow);
    QObject::connect(tray_.get(), &Tray::quitRequested, &app_, [] { QApplication::exit(0); });
}

void Host::startRuntime() {
    runtime_ = std::make_unique<DesktopRuntime>(*windows_, *tray_);
    runtime_->setNavigator(navigator_);
    runtime_->setFailureReporter(failureReporter_);
    QObject::connect(runtime_.get(), &DesktopRuntime::storeChanged, runtime_.get(),
                     [this](AppStore* store) {
                         if (storeListener_)
                             storeListener_(store);
                     });
    QObject::connect(startup_.get(), &Startup::opening, runtime_.get(),
                     [this] { runtime_->dropStore(); });
    startup_->setReadyStep([this](Database& database) { runtime_->loadStore(database); });
    QObject::connect(startup_.get(), &Startup::ready, runtime_.get(), [this] {
        runtime_->startSync();
        for (const LaunchAction action : std::exchange(waitingActions_, {}))
            perform(action);
    });
    // A thought must be caught the moment its hotkey is pressed, so the capture window is built
    // in the quiet after start-up rather than at that press. The mini timer can wait for its
    // first showing.
    QObject::connect(startup_.get(), &Startup::ready, windows_.get(), [this] {
        QTimer::singleShot(kCaptureWarmUpMs, windows_.get(), [this] { windows_->capture(); });
    });
}

void Host::perform(LaunchAction action) {
    if (action == LaunchAction::Show) {
        windows_->showMainWindow();
        return;
    }
    if (!runtime_ || !runtime_->syncing()) {
        waitingActions_.push_back(action);
        return;
    }
    // The same way in as the tray's items, so both do the same thing.
    runtime_->deliverTrayAction(action == LaunchAction::Capture ? QStringLiteral("capture")
                                                                : QStringLiteral("start_pause"));
}

int Host::run() {
    buildWindows();
    windows_->showMainWindow();
    logReadyFrame(windows_->main(), startup_.get());
    afterFirstFrame(windows_->main(), [this] {
        buildTray();
        startRuntime();
        startup_->begin();
    });
    const int code = QApplication::exec();
    runtime_.reset();
    // The screens go while the objects they bind to still live: torn down after them, a screen's
    // last words would call into what is already gone.
    tray_.reset();
    windows_.reset();
    smallEngine_.reset();
    engine_.reset();
    return code;
}

} // namespace gw
