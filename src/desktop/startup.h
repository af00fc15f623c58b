#pragma once

#include "desktop/database_check.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace gw {

class Database;

// The main window's start-up: check the database in the per-user folder for damage, open and
// migrate it, hand it to whoever loads the store, and tell the screens how far it got. Nothing
// writes to the file before the check has passed.
class Startup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    // Receives the migrated database; throwing from it fails start-up like any other step.
    using ReadyStep = std::function<void(Database&)>;

    // The check starts at once, on a thread of its own, while the windows are being built.
    Startup(QString databasePath, ReadyStep readyStep, QObject* parent = nullptr,
            DatabaseCheck::Inspect inspect = &DatabaseCheck::quickCheckOf);
    ~Startup() override;

    QString state() const { return state_; }
    QString errorText() const { return errorText_; }
    Database* database() const { return database_.get(); }
    void setReadyStep(ReadyStep step) { readyStep_ = std::move(step); }

    // The first run; later calls do nothing. The host calls it once the loading screen is on
    // screen, so that is what the user sees while the check finishes and the database opens.
    void begin();

    // Runs start-up again from the first step; the error screen's Reload.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void changed();
    // About to (re)open the database: whatever holds the previous one lets go of it now.
    void opening();
    void ready();

private:
    // Once begun and the check is done.
    void openChecked();
    void run();
    // Keeps a copy of a database holding data before a migration rewrites it.
    void migrate(Database& database);
    // The error, and where the newest copy from before an update is, if there is one.
    QString withLatestBackup(const std::string& error) const;
    static std::string damageText(const std::vector<std::string>& damage);
    void finish(const QString& state, const QString& error);

    bool begun_ = false;
    QString databasePath_;
    ReadyStep readyStep_;
    DatabaseCheck check_;
    std::unique_ptr<Database> database_;
    QString state_ = QStringLiteral("loading");
    QString errorText_;
};

} // namespace gw
