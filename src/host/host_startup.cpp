#include "host/host_startup.h"

#include "storage/database.h"
#include "storage/migrations.h"

#include <QTimer>

#include <exception>

namespace gw {

Q_LOGGING_CATEGORY(lcStartup, "gladwhirl.startup", QtInfoMsg)

HostStartup::HostStartup(ReadyStep readyStep, QObject* parent)
    : QObject(parent), readyStep_(std::move(readyStep)) {}

HostStartup::~HostStartup() = default;

void HostStartup::begin() {
    if (begun_)
        return;
    begun_ = true;
    started();
}

void HostStartup::reload() {
    if (loading())
        return;
    finish(QStringLiteral("loading"), {});
    // Not before the Reload that asked has returned.
    QTimer::singleShot(0, this, [this] {
        Q_EMIT opening();
        lettingGo();
        database_.reset();
        restarted();
    });
}

void HostStartup::run() {
    try {
        database_ = open();
        migrate(*database_);
        if (readyStep_)
            readyStep_(*database_);
        opened(*database_);
        finish(QStringLiteral("ready"), {});
        Q_EMIT ready();
    } catch (const std::exception& error) {
        qCWarning(lcStartup).noquote() << "[gladwhirl] start-up failed:" << error.what();
        fail(error.what());
    }
}

void HostStartup::migrate(Database& database) {
    applyMigrations(database);
}

QString HostStartup::errorTextFor(const std::string& error) const {
    return QString::fromStdString(error);
}

void HostStartup::fail(const std::string& error) {
    finish(QStringLiteral("failed"), errorTextFor(error));
}

void HostStartup::finish(const QString& state, const QString& error) {
    state_ = state;
    errorText_ = error;
    Q_EMIT changed();
}

} // namespace gw
