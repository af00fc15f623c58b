#pragma once

// What the operating system gives the host, built once when the host starts. The rest of the
// host sees only these interfaces; each system has its own factory file (linux/, windows/),
// chosen by the build.

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWindow;

namespace gw {

class DesktopLooks;
class GlobalHotkeys;
class Notifications;
class TaskbarProgressIndicator;
class Tray;

std::unique_ptr<GlobalHotkeys> makeGlobalHotkeys();
// `tray` is where a system without a notification service of its own shows them.
std::unique_ptr<Notifications> makeNotifications(Tray& tray);
// `mainWindow` is the window whose taskbar button shows it, where the system draws it so.
std::unique_ptr<TaskbarProgressIndicator> makeTaskbarProgress(std::function<QWindow*()> mainWindow);
std::unique_ptr<DesktopLooks> makeDesktopLooks();

// Calls `onResume` on the GUI thread when the system says it has woken from sleep, for as long
// as the returned object lives; nothing where the system says nothing (the ticker's clock still
// notices the time away within a second).
std::unique_ptr<QObject> watchForResume(std::function<void()> onResume);

// Whatever the desktop must find before it counts the running program as Gladwhirl (the
// launcher entry that taskbars key their progress by). Failing is only logged.
void introduceToDesktop();
// Gives the process the identity the desktop groups its windows and notifications by, before
// the first window: where that identity belongs to the process rather than to a launcher entry.
void nameProcess(const QString& appId);

// Whether the desktop lets a window stay above the others when it asks to.
bool windowsStayOnTop();

// The per-user folder that holds the database and its backups.
QString userDataFolder();

// Where one user's instances meet: a lock file only one process holds, and the name of the
// local server later launches knock on. Two users of one machine never share either.
struct InstanceMeetingPoint {
    QString lockPath;
    QString serverName;
};
InstanceMeetingPoint instanceMeetingPoint(const QString& appId);
// Called by a later launch before it knocks, so that the running instance may come to the front
// when asked (Windows lends that right only to the program the user just started).
void letRunningInstanceComeForward();

} // namespace gw
