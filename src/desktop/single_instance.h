#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

namespace gw {

// One Gladwhirl per user: the first process holds a lock file and listens on a local socket;
// later launches knock on that socket and leave.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& appId, QObject* parent = nullptr);

    // True when this process is the one that runs; false after a running one was asked to
    // come forward.
    bool claimOrHandOver();

Q_SIGNALS:
    void secondLaunch();

private:
    bool tryListen();
    bool knock() const;

    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

} // namespace gw
