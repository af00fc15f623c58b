#include "desktop/host_commands.h"

#include "desktop/elapsed_clock.h"
#include "desktop/notifications.h"
#include "desktop/taskbar_progress.h"
#include "desktop/text_file_saver.h"

namespace gw {

QImage badgeImage(const TrayBadge& badge, const std::optional<std::string>& colour) {
    const auto pixels = drawBadge(badge, colour);
    // This QImage constructor only wraps the buffer, four bytes per pixel, so `copy()` must detach
    // the image before the local `pixels` is destroyed.
    return QImage(pixels.data(), BADGE_SIZE, BADGE_SIZE, BADGE_SIZE * 4, QImage::Format_RGBA8888)
        .copy();
}

DesktopHostCommands::DesktopHostCommands(HostSurface surface, Notifications& notifications,
                                         TaskbarProgressIndicator& taskbar, QObject* parent)
    : QObject(parent), surface_(std::move(surface)), notifications_(notifications),
      taskbar_(taskbar), ticker_(
                             state_,
                             [this](std::optional<std::int64_t> wakeGap,
                                    const TickOutcome& outcome) { applyTick(wakeGap, outcome); },
                             wallClockMs, elapsedClockMs) {}

void DesktopHostCommands::start() {
    ticker_.start();
}

bool DesktopHostCommands::closeToTaskbar() {
    return state_.with([](NativeStateData& data) { return data.closeToTaskbar; });
}

void DesktopHostCommands::schedule_alarms(std::vector<Alarm> alarms) {
    state_.with([&alarms](NativeStateData& data) { data.alarms = std::move(alarms); });
}

void DesktopHostCommands::set_tray_status(TrayStatus status) {
    // Taken before the next line moves `status` away.
    const QString tooltip = QString::fromStdString(status.tooltip);
    state_.with([&status](NativeStateData& data) { storeTrayStatus(data, std::move(status)); });
    if (surface_.setTrayToolTip) {
        surface_.setTrayToolTip(tooltip);
    }
}

void DesktopHostCommands::show_main_window() {
    if (surface_.showMainWindow) {
        surface_.showMainWindow();
    }
}

void DesktopHostCommands::set_close_to_taskbar(bool enabled) {
    state_.with([enabled](NativeStateData& data) { data.closeToTaskbar = enabled; });
}

bool DesktopHostCommands::save_text_file(const std::string& defaultName,
                                         const std::string& contents) {
    return saveTextFileWithDialog(defaultName, contents);
}

bool DesktopHostCommands::mainWindowLookedAt() const {
    const QWindow* window = surface_.mainWindow ? surface_.mainWindow() : nullptr;
    return window && window->isActive() && window->isVisible();
}

void DesktopHostCommands::applyTick(std::optional<std::int64_t> wakeGap,
                                    const TickOutcome& outcome) {
    if (wakeGap) {
        Q_EMIT systemWake(*wakeGap);
    }
    if (!outcome.due.empty()) {
        // Read once, so all alarms due in this tick are judged by the same window state.
        const bool lookedAt = mainWindowLookedAt();
        // Each alarm's notification goes out before its event, so the two keep list order.
        for (const auto& fired : outcome.due) {
            if (raisesNotification(fired, lookedAt)) {
                notifications_.show(QString::fromStdString(fired.title),
                                    QString::fromStdString(fired.body));
            }
            Q_EMIT alarm(QString::fromStdString(fired.id));
        }
    }
    applyTray(outcome.tray);
}

void DesktopHostCommands::applyTray(const TrayRefresh& refresh) {
    // Each flag stands alone; a false one leaves that part of the desktop as it is. Without a
    // badge the base icon returns instead of a drawn image.
    if (refresh.icon) {
        if (refresh.view.badge.kind == BadgeKind::None) {
            if (surface_.showBaseTrayIcon) {
                surface_.showBaseTrayIcon();
            }
        } else if (surface_.setTrayIcon) {
            surface_.setTrayIcon(badgeImage(refresh.view.badge, refresh.colour));
        }
    }
    if (refresh.progress) {
        taskbar_.set(refresh.view.progress);
    }
    if (refresh.windowTitle) {
        if (QWindow* window = surface_.mainWindow ? surface_.mainWindow() : nullptr) {
            window->setTitle(QString::fromStdString(refresh.view.windowTitle));
        }
    }
}

} // namespace gw
