#pragma once

#include "desktop/database_check.h"
#include "host/host_startup.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace gw {

// The main window's start-up: check the database in the per-user folder for damage, open and
// migrate it, hand it to whoever loads the store, and tell the screens how far it got. Nothing
// writes to the file before the check has passed. The host begins it once the loading screen is
// on screen, so that is what the user sees while the check finishes and the database opens.
class Startup : public HostStartup {
    Q_OBJECT
public:
    // The check starts at once, on a thread of its own, while the windows are being built.
    Startup(QString databasePath, ReadyStep readyStep, QObject* parent = nullptr,
            DatabaseCheck::Inspect inspect = &DatabaseCheck::quickCheckOf);
    ~Startup() override;

private:
    // Once begun and the check is done.
    void openChecked();
    void started() override { openChecked(); }
    void restarted() override;
    std::unique_ptr<Database> open() override;
    // Keeps a copy of a database holding data before a migration rewrites it.
    void migrate(Database& database) override;
    // The error, and where the newest copy from before an update is, if there is one.
    QString errorTextFor(const std::string& error) const override;
    static std::string damageText(const std::vector<std::string>& damage);

    QString databasePath_;
    DatabaseCheck check_;
};

} // namespace gw
