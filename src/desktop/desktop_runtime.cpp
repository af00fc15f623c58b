#include "desktop/desktop_runtime.h"

#include "app/app_store.h"
#include "app/sound_player.h"
#include "app/sync_layer.h"
#include "core/texts.h"
#include "desktop/app_windows.h"
#include "desktop/deferred_audio_output.h"
#include "desktop/desktop_platform.h"
#include "desktop/elapsed_clock.h"
#include "desktop/global_hotkeys.h"
#include "desktop/host_commands.h"
#include "desktop/notifications.h"
#include "desktop/os_desktop.h"
#include "desktop/taskbar_progress.h"
#include "desktop/tray.h"
#include "desktop/window_hints.h"
#include "storage/repositories.h"

#include <QLoggingCategory>

#include <ctime>

namespace gw {

Q_LOGGING_CATEGORY(lcRuntime, "gladwhirl.runtime", QtInfoMsg)

namespace {

constexpr int kSyncTickMs = 1000;

} // namespace

DesktopRuntime::DesktopRuntime(AppWindows& windows, Tray& tray, QObject* parent)
    : QObject(parent), windows_(windows) {
    notifications_ = makeNotifications(tray);
    taskbar_ = makeTaskbarProgress([&windows]() -> QWindow* { return windows.main(); });
    commands_ = std::make_unique<DesktopHostCommands>(
        HostSurface{[&windows]() -> QWindow* { return windows.main(); },
                    [&windows] { windows.showMainWindow(); },
                    [&tray](const QImage& badge) { tray.setIcon(badge); },
                    [&tray] { tray.showBaseImage(); },
                    [&tray](const QString& tip) { tray.setToolTip(tip); }},
        *notifications_, *taskbar_);
    hotkeys_ = makeGlobalHotkeys();
    resumeWatch_ = watchForResume([this] { commands_->systemResumed(); });
    audio_ = std::make_unique<DeferredAudioOutput>();
    sounds_ = std::make_unique<SoundPlayer>(*audio_);
    platform_ = std::make_unique<DesktopPlatform>(
        *commands_, *hotkeys_, *notifications_,
        PlatformWindows{[&windows](const QString& label) -> QWindow* {
                            if (label == QLatin1String("main"))
                                return windows.main();
                            if (label == QLatin1String("mini"))
                                return windows.mini();
                            if (label == QLatin1String("capture"))
                                return windows.capture();
                            return nullptr;
                        },
                        [&windows](QWindow* window) {
                            windows.showFloating(qobject_cast<QQuickWindow*>(window));
                        },
                        &centreOnScreen, &keyboardFocusWindow, &giveKeyboardFocus});
    wireHostEvents(windows, tray);
    introduceToDesktop();
    commands_->start();
}

DesktopRuntime::~DesktopRuntime() {
    dropStore();
}

void DesktopRuntime::wireHostEvents(AppWindows& windows, Tray& tray) {
    connect(commands_.get(), &DesktopHostCommands::alarm, this,
            [this](const QString& id) { platform_->deliverAlarm(id); });
    connect(commands_.get(), &DesktopHostCommands::systemWake, this,
            [this](qint64 gap) { platform_->deliverWake(gap); });
    connect(&tray, &Tray::trayAction, this,
            [this](const QString& id) { platform_->deliverTrayAction(id); });
    connect(&windows, &AppWindows::captureBlur, this, [this] { platform_->deliverCaptureBlur(); });
    // The sync layer also looks again when the user comes back to the main window.
    auto syncNow = [this] {
        // The C library reads the time zone once; a zone changed since (travel, the desktop's
        // settings) must move the date keys to the new local days.
        tzset();
        if (sync_)
            sync_->syncTick();
    };
    connect(windows.main(), &QWindow::activeChanged, this, syncNow);
    connect(windows.main(), &QWindow::visibleChanged, this, syncNow);
    syncTimer_.setInterval(kSyncTickMs);
    connect(&syncTimer_, &QTimer::timeout, this, syncNow);
}

void DesktopRuntime::deliverTrayAction(const QString& action) {
    platform_->deliverTrayAction(action);
}

bool DesktopRuntime::closeToTaskbar() const {
    return commands_ && commands_->closeToTaskbar();
}

void DesktopRuntime::loadStore(Database& database) {
    dropStore();
    repos_ = std::make_unique<Repositories>(database);
    store_ = std::make_unique<AppStore>(Services{repos_.get(), platform_.get(), sounds_.get()});
    // Start-up waited for another program's lock as long as SQLite's default; from now on an
    // action tries only briefly and the queue tries it again from the event loop, so the windows
    // keep drawing while the file is held.
    database.setBusyTimeout(ActionQueue::kBusySliceMs);
    store_->actions().setDefer([this](std::int64_t delayMs, std::function<void()> run) {
        QTimer::singleShot(static_cast<int>(delayMs), this, std::move(run));
    });
    store_->init();
    Q_EMIT storeChanged(store_.get());
}

void DesktopRuntime::startSync() {
    if (!store_ || sync_)
        return;
    sync_ = std::make_unique<SyncLayer>(*store_, *platform_, sounds_.get(),
                                        [this](const std::string& route) {
                                            qCInfo(lcRuntime) << "navigate" << route.c_str();
                                            platform_->showMain();
                                            if (navigator_)
                                                navigator_(route);
                                        });
    sync_->setOnFailure([this](const std::string& what, const std::string& error,
                               FailureSource source) { reportFailure(what, error, source); });
    sync_->setElapsedClock(elapsedClockMs);
    sync_->start();
    syncTimer_.start();
}

void DesktopRuntime::reportFailure(const std::string& what, const std::string& error,
                                   FailureSource source) {
    // Closing to the taskbar minimises the window: it counts as not shown.
    const QWindow* main = windows_.main();
    const bool shown = main && main->isVisible() && !(main->windowStates() & Qt::WindowMinimized);
    if (failureReporter_ && shown) {
        failureReporter_(what, error, source);
        return;
    }
    qCWarning(lcRuntime) << "[gladwhirl]" << what.c_str() << "failed:" << error.c_str();
    const TextCatalogue& texts = englishTexts();
    platform_->notify(texts.lookup("app.name"),
                      texts.lookup(std::string(failureHeadingKey(source))) + " " + error);
}

void DesktopRuntime::dropStore() {
    syncTimer_.stop();
    if (sync_)
        sync_->stop();
    sync_.reset();
    if (store_)
        Q_EMIT storeChanged(nullptr);
    store_.reset();
    repos_.reset();
}

} // namespace gw
