#include "desktop/startup.h"

#include "core/texts.h"
#include "storage/backups.h"
#include "storage/database.h"
#include "storage/migrations.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <exception>

namespace gw {

Q_LOGGING_CATEGORY(lcStartup, "gladwhirl.startup", QtInfoMsg)

Startup::Startup(QString databasePath, ReadyStep readyStep, QObject* parent,
                 DatabaseCheck::Inspect inspect)
    : QObject(parent), databasePath_(std::move(databasePath)), readyStep_(std::move(readyStep)),
      check_(std::move(inspect)) {
    connect(&check_, &DatabaseCheck::finished, this, &Startup::openChecked);
    check_.start(databasePath_.toStdString());
}

void Startup::begin() {
    if (begun_)
        return;
    begun_ = true;
    openChecked();
}

Startup::~Startup() = default;

void Startup::reload() {
    if (state_ == QLatin1String("loading"))
        return;
    finish(QStringLiteral("loading"), {});
    // The file may have been put right (or swapped for a copy) meanwhile: it is checked again,
    // with nothing holding it open. Not before the Reload that asked has returned.
    QTimer::singleShot(0, this, [this] {
        Q_EMIT opening();
        database_.reset();
        check_.start(databasePath_.toStdString());
    });
}

void Startup::openChecked() {
    if (!begun_ || !check_.done() || state_ != QLatin1String("loading"))
        return;
    const DatabaseCheck::Outcome& outcome = check_.outcome();
    if (!outcome.error.empty() || !outcome.damage.empty()) {
        const std::string error =
            outcome.error.empty() ? damageText(outcome.damage) : outcome.error;
        qCWarning(lcStartup).noquote() << "[gladwhirl] start-up failed:" << error.c_str();
        finish(QStringLiteral("failed"), withLatestBackup(error));
        return;
    }
    if (!outcome.newerVersions.empty()) {
        const std::string error =
            englishTexts().lookup("app.newerFile", {{"path", databasePath_.toStdString()}});
        qCWarning(lcStartup).noquote() << "[gladwhirl] start-up stopped:" << error.c_str();
        finish(QStringLiteral("failed"), withLatestBackup(error));
        return;
    }
    run();
}

void Startup::run() {
    try {
        const QString folder = QFileInfo(databasePath_).absolutePath();
        if (!QDir().mkpath(folder))
            throw std::runtime_error("Cannot create the folder " + folder.toStdString());
        database_ = std::make_unique<Database>(databasePath_.toStdString());
        migrate(*database_);
        if (readyStep_)
            readyStep_(*database_);
        finish(QStringLiteral("ready"), {});
        Q_EMIT ready();
    } catch (const std::exception& error) {
        qCWarning(lcStartup).noquote() << "[gladwhirl] start-up failed:" << error.what();
        finish(QStringLiteral("failed"), withLatestBackup(error.what()));
    }
}

void Startup::migrate(Database& database) {
    const std::string path = databasePath_.toStdString();
    const auto copy = backUpBeforeMigrating(database, path);
    if (copy)
        qCInfo(lcStartup).noquote()
            << "[gladwhirl] copied the database before updating it to" << copy->c_str();
    applyMigrations(database);
}

std::string Startup::damageText(const std::vector<std::string>& damage) {
    std::string text = englishTexts().lookup("app.damaged");
    for (const std::string& line : damage)
        text += "\n" + line;
    return text;
}

QString Startup::withLatestBackup(const std::string& error) const {
    const auto copies = backupsOf(databasePath_.toStdString());
    if (copies.empty())
        return QString::fromStdString(error);
    return QString::fromStdString(error + "\n\n" +
                                  englishTexts().lookup("app.backupAt", {{"path", copies.back()}}));
}

void Startup::finish(const QString& state, const QString& error) {
    state_ = state;
    errorText_ = error;
    Q_EMIT changed();
}

} // namespace gw
