#include "desktop/os_desktop.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <shobjidl.h>
#include <windows.h>

namespace gw {
namespace {

const QString kAppId = QStringLiteral("app.gladwhirl.desktop");

// The database belongs in the user's roaming folder under the application id, as the installer
// and the user's backups expect, not in the local one Qt calls the configuration folder.
TEST(WindowsPlaces, TheDataFolderIsTheRoamingOneUnderTheApplicationId) {
    QCoreApplication::setApplicationName(kAppId);
    const QString folder = userDataFolder();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/AppData/Roaming/") + kAppId, Qt::CaseInsensitive))
        << folder.toStdString();
}

// Named pipes are one namespace for the whole machine: the pipe carries the user's name, the
// lock lives in the user's own temporary folder.
TEST(WindowsPlaces, InstancesMeetPerUser) {
    const InstanceMeetingPoint point = instanceMeetingPoint(kAppId);
    const QString user = qEnvironmentVariable("USERNAME");
    ASSERT_FALSE(user.isEmpty());
    EXPECT_EQ(point.serverName, kAppId + QLatin1Char('-') + user);
    EXPECT_FALSE(point.serverName.contains(QLatin1Char('\\')));
    EXPECT_EQ(QDir::cleanPath(point.lockPath),
              QDir::cleanPath(QDir::tempPath() + "/" + kAppId + ".lock"));
}

// The taskbar and the notifications know the program by the id its Start-menu shortcut
// carries; a process that did not take it on would be shown as a stranger beside the shortcut.
TEST(WindowsPlaces, TheProcessTakesTheShortcutsIdentity) {
    nameProcess(kAppId);
    PWSTR id = nullptr;
    const HRESULT result = GetCurrentProcessExplicitAppUserModelID(&id);
    if (result == E_NOTIMPL)
        GTEST_SKIP() << "this Windows keeps no process identity (Wine)";
    ASSERT_EQ(result, S_OK);
    EXPECT_EQ(QString::fromWCharArray(id), kAppId);
    CoTaskMemFree(id);
}

} // namespace
} // namespace gw
