#pragma once

#include "desktop/launch_action.h"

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

    // True when this process is the one that runs; false after a running one was handed
    // `action` (which brings its main window forward unless it asks for something else).
    bool claimOrHandOver(LaunchAction action = LaunchAction::Show);

Q_SIGNALS:
    void secondLaunch(gw::LaunchAction action);

private:
    bool tryListen();
    bool knock(LaunchAction action) const;

    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

} // namespace gw
