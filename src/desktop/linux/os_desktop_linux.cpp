#include "desktop/os_desktop.h"

#include "desktop/linux/desktop_entry.h"
#include "desktop/linux/global_hotkeys_portal.h"
#include "desktop/linux/global_hotkeys_x11.h"
#include "desktop/linux/notifications_freedesktop.h"
#include "desktop/linux/settings_portal.h"
#include "desktop/linux/taskbar_progress_launcher.h"
#include "desktop/linux/wayland_session.h"

#include <QDir>
#include <QObject>
#include <QStandardPaths>

namespace gw {

std::unique_ptr<GlobalHotkeys> makeGlobalHotkeys() {
    if (isWaylandSession())
        return std::make_unique<PortalGlobalHotkeys>();
    return std::make_unique<X11GlobalHotkeys>();
}

// Qt's tray balloon never reaches the notification service on XEmbed trays: the service is
// called directly.
std::unique_ptr<Notifications> makeNotifications(Tray&) {
    return std::make_unique<FreedesktopNotifications>();
}

std::unique_ptr<QObject> watchForResume(std::function<void()>) {
    return nullptr;
}

// The launcher-entry signal names the program, not a window.
std::unique_ptr<TaskbarProgressIndicator> makeTaskbarProgress(std::function<QWindow*()>) {
    return std::make_unique<TaskbarProgressSignal>();
}

std::unique_ptr<DesktopLooks> makeDesktopLooks() {
    return std::make_unique<SettingsPortal>();
}

void introduceToDesktop() {
    ensureDesktopEntry();
}

// A Wayland compositor keeps the stacking of windows to itself.
bool windowsStayOnTop() {
    return !isWaylandSession();
}

// X11 and Wayland desktops take it from the desktop file name Qt gives every window.
void nameProcess(const QString&) {}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// In the user's runtime folder, which Qt makes under the temporary folder where the session has
// none.
InstanceMeetingPoint instanceMeetingPoint(const QString& appId) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return {folder + "/" + appId + ".lock", folder + "/" + appId + ".socket"};
}

// X11 window managers let a program that asks raise its own window.
void letRunningInstanceComeForward() {}

} // namespace gw
