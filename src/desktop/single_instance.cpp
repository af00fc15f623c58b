#include "desktop/single_instance.h"

#include "desktop/os_desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QThread>

namespace gw {

Q_LOGGING_CATEGORY(lcInstance, "gladwhirl.instance", QtInfoMsg)
namespace {

// Launches that lose the race may find the winner not listening yet; they keep trying for a
// while rather than leave without handing over.
constexpr int kHandOverWindowMs = 3000;
constexpr int kRetryPauseMs = 50;
const QByteArray kAnswer = "ok\n";

// A lock naming this very process cannot be this process's own (it has not locked yet): an
// earlier one that had the same id left it. Systems that hand ids out again soon (Wine does at
// once) would otherwise keep every later start out, silently, as if another instance ran. Host
// names are compared as the network does, whatever their case (Windows writes them in capitals).
bool namesThisProcess(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString app;
    return lock.getLockInfo(&pid, &host, &app) && pid == QCoreApplication::applicationPid() &&
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

} // namespace

SingleInstance::SingleInstance(const QString& appId, QObject* parent)
    : QObject(parent), lockPath_(instanceMeetingPoint(appId).lockPath),
      socketPath_(instanceMeetingPoint(appId).serverName) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->canReadLine())
                    return;
                const LaunchAction action = launchActionFromLine(peer->readLine());
                peer->readAll();
                peer->write(kAnswer);
                peer->flush();
                Q_EMIT secondLaunch(action);
            });
        }
    });
}

bool SingleInstance::claimOrHandOver(LaunchAction action) {
    QDeadlineTimer deadline(kHandOverWindowMs);
    while (true) {
        auto lock = std::make_unique<QLockFile>(lockPath_);
        // A lock left by a crashed process is recognised by its dead PID and taken over.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            return tryListen();
        }
        if (namesThisProcess(*lock) && lock->removeStaleLockFile())
            continue;
        if (knock(action))
            return false;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryPauseMs);
    }
}

bool SingleInstance::tryListen() {
    // Only the lock holder may clear a socket file, so a live instance's socket is never removed.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_))
        qCWarning(lcInstance) << "could not listen for later launches:" << server_.errorString();
    return true;
}

bool SingleInstance::knock(LaunchAction action) const {
    letRunningInstanceComeForward();
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(launchActionLine(action));
    socket.flush();
    return socket.waitForReadyRead(2000) && socket.readAll() == kAnswer;
}

} // namespace gw
