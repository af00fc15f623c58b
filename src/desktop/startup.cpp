#include "desktop/startup.h"

#include "core/texts.h"
#include "storage/backups.h"
#include "storage/database.h"
#include "storage/migrations.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace gw {

Startup::Startup(QString databasePath, ReadyStep readyStep, QObject* parent,
                 DatabaseCheck::Inspect inspect)
    : HostStartup(std::move(readyStep), parent), databasePath_(std::move(databasePath)),
      check_(std::move(inspect)) {
    connect(&check_, &DatabaseCheck::finished, this, &Startup::openChecked);
    check_.start(databasePath_.toStdString());
}

Startup::~Startup() = default;

// The file may have been put right (or swapped for a copy) meanwhile: it is checked again, with
// nothing holding it open.
void Startup::restarted() {
    check_.start(databasePath_.toStdString());
}

void Startup::openChecked() {
    if (!begun() || !check_.done() || !loading())
        return;
    const DatabaseCheck::Outcome& outcome = check_.outcome();
    if (!outcome.error.empty() || !outcome.damage.empty()) {
        const std::string error =
            outcome.error.empty() ? damageText(outcome.damage) : outcome.error;
        qCWarning(lcStartup).noquote() << "[gladwhirl] start-up failed:" << error.c_str();
        fail(error);
        return;
    }
    if (!outcome.newerVersions.empty()) {
        const std::string error =
            englishTexts().lookup("app.newerFile", {{"path", databasePath_.toStdString()}});
        qCWarning(lcStartup).noquote() << "[gladwhirl] start-up stopped:" << error.c_str();
        fail(error);
        return;
    }
    run();
}

std::unique_ptr<Database> Startup::open() {
    const QString folder = QFileInfo(databasePath_).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the folder " + folder.toStdString());
    return std::make_unique<Database>(databasePath_.toStdString());
}

void Startup::migrate(Database& database) {
    const std::string path = databasePath_.toStdString();
    // The copy has to come before applyMigrations, while the file still has its old contents. An
    // empty result means nothing was copied.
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

QString Startup::errorTextFor(const std::string& error) const {
    const auto copies = backupsOf(databasePath_.toStdString());
    if (copies.empty())
        return QString::fromStdString(error);
    return QString::fromStdString(error + "\n\n" +
                                  englishTexts().lookup("app.backupAt", {{"path", copies.back()}}));
}

} // namespace gw
