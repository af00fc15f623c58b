#include "desktop/os_desktop.h"

#include "desktop/desktop_looks.h"
#include "desktop/windows/global_hotkeys_windows.h"
#include "desktop/windows/notifications_windows.h"
#include "desktop/windows/resume_watch_windows.h"
#include "desktop/windows/taskbar_progress_windows.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <iterator>
#include <utility>

#include <shobjidl.h>
#include <windows.h>

namespace gw {

Q_LOGGING_CATEGORY(lcIdentity, "gladwhirl.identity", QtInfoMsg)

std::unique_ptr<GlobalHotkeys> makeGlobalHotkeys() {
    return std::make_unique<WindowsGlobalHotkeys>();
}

std::unique_ptr<Notifications> makeNotifications(Tray& tray) {
    return std::make_unique<TrayBalloonNotifications>(tray);
}

std::unique_ptr<TaskbarProgressIndicator>
makeTaskbarProgress(std::function<QWindow*()> mainWindow) {
    return std::make_unique<WindowsTaskbarProgress>(std::move(mainWindow),
                                                    makeShellTaskbarButton());
}

// Nothing is read from the desktop yet: the application palette decides.
std::unique_ptr<QObject> watchForResume(std::function<void()> onResume) {
    return std::make_unique<ResumeWatch>(std::move(onResume));
}

std::unique_ptr<DesktopLooks> makeDesktopLooks() {
    return std::make_unique<DesktopLooks>();
}

// The installer's Start-menu shortcut is what Windows knows the program by.
void introduceToDesktop() {}

// The Start-menu shortcut carries this id: a process without it would be a nameless program to
// the taskbar (a button apart from the pinned one) and to the notifications it raises.
void nameProcess(const QString& appId) {
    const HRESULT result =
        SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(appId.utf16()));
    if (FAILED(result))
        qCInfo(lcIdentity) << "could not name the process" << appId << Qt::hex << result;
}

// %APPDATA%\<application name>: the user's roaming folder, which Qt names the application's
// data location there (its configuration location is the local, unroaming one).
bool windowsStayOnTop() {
    return true;
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {

// The account's own name, so that two users of one machine never meet at one pipe.
QString userName() {
    wchar_t name[257] = {};
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!GetUserNameW(name, &size))
        return qEnvironmentVariable("USERNAME");
    return QString::fromWCharArray(name);
}

} // namespace

// Local servers on Windows are named pipes, one namespace for the whole machine; the lock file
// lives in the user's own temporary folder.
InstanceMeetingPoint instanceMeetingPoint(const QString& appId) {
    return {QDir::tempPath() + "/" + appId + ".lock", appId + "-" + userName()};
}

void letRunningInstanceComeForward() {
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace gw
