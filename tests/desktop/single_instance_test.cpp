#include "desktop/single_instance.h"

#include "desktop/os_desktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

namespace gw {
namespace {

// A name of the test's own, so that no real Gladwhirl of this user is asked to come forward.
QString testAppId() {
    return QStringLiteral("app.gladwhirl.test-%1").arg(QCoreApplication::applicationPid());
}

// A lock left by an earlier process that had this process's id, as systems that reuse ids soon
// leave them, is no instance to hand over to: this one runs.
TEST(SingleInstance, ALockNamingThisVeryProcessIsTakenOver) {
    const QString lockPath = instanceMeetingPoint(testAppId()).lockPath;
    QByteArray left;
    {
        QLockFile earlier(lockPath);
        ASSERT_TRUE(earlier.tryLock(0));
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        left = file.readAll();
    }
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(left);
    file.close();

    SingleInstance instance(testAppId());
    EXPECT_TRUE(instance.claimOrHandOver());
}

} // namespace
} // namespace gw
