#include "desktop/desktop_runtime.h"

#include "app/action_queue.h"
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
#include "storage/database.h"

#include <QLoggingCategory>

#include <ctime>

namespace gw {

Q_LOGGING_CATEGORY(lcRuntime, "gladwhirl.runtime", QtInfoMsg)

DesktopRuntime::DesktopRuntime(AppWindows& windows, Tray& tray, QObject* parent)
    : StoreRuntime(std::make_unique<DeferredAudioOutput>(), parent), windows_(windows) {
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
    serve(*platform_);
    useElapsedClock(elapsedClockMs);
    wireHostEvents(windows, tray);
    introduceToDesktop();
    commands_->start();
}

DesktopRuntime::~DesktopRuntime() {
    // Done here rather than left to the members' destructors, so the sync layer is stopped and
    // receivers of storeChanged are told while the platform and sounds still exist.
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
    connect(windows.main(), &QWindow::activeChanged, this, &DesktopRuntime::syncNow);
    connect(windows.main(), &QWindow::visibleChanged, this, &DesktopRuntime::syncNow);
}

void DesktopRuntime::beforeSync() {
    // The C library reads the time zone once; a zone changed since (travel, the desktop's
    // settings) must move the date keys to the new local days.
    tzset();
}

void DesktopRuntime::deliverTrayAction(const QString& action) {
    platform_->deliverTrayAction(action);
}

bool DesktopRuntime::closeToTaskbar() const {
    return commands_ && commands_->closeToTaskbar();
}

void DesktopRuntime::loadStore(Database& database) {
    // Start-up waited for another program's lock as long as SQLite's default; from now on an
    // action tries only briefly and the queue tries it again from the event loop, so the windows
    // keep drawing while the file is held.
    database.setBusyTimeout(ActionQueue::kBusySliceMs);
    StoreRuntime::loadStore(database);
}

void DesktopRuntime::navigating(const std::string& route) {
    qCInfo(lcRuntime) << "navigate" << route.c_str();
    platform_->showMain();
}

void DesktopRuntime::reportFailure(const std::string& what, const std::string& error,
                                   FailureSource source) {
    // Closing to the taskbar minimises the window: it counts as not shown.
    const QWindow* main = windows_.main();
    const bool shown = main && main->isVisible() && !(main->windowStates() & Qt::WindowMinimized);
    if (failureReporter() && shown) {
        failureReporter()(what, error, source);
        return;
    }
    qCWarning(lcRuntime) << "[gladwhirl]" << what.c_str() << "failed:" << error.c_str();
    const TextCatalogue& texts = englishTexts();
    platform_->notify(texts.lookup("app.name"),
                      texts.lookup(std::string(failureHeadingKey(source))) + " " + error);
}

} // namespace gw
