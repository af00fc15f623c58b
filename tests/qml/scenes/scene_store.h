#pragma once

// A real store for a screenshot scene: a fresh migrated database in a temporary folder, the
// welcome tour finished, a clock the scene sets, and a platform that only records.

#include "app/app_store.h"
#include "core/dates.h"
#include "recording_platform.h"
#include "storage/database.h"
#include "storage/migrations.h"
#include "storage/repositories.h"

#include <QTemporaryDir>

#include <memory>

namespace gw {

class SceneStore {
public:
    // 10:00 on a Tuesday, local time, so greetings and day keys read the same in every run.
    SceneStore() : clock(atClockTime("2026-12-15", "10:00")) {
        db_ = std::make_unique<Database>(
            folder_.filePath(QStringLiteral("gladwhirl.db")).toStdString());
        applyMigrations(*db_);
        repos_ = std::make_unique<Repositories>(*db_, [this] { return clock; });
        store_ = std::make_unique<AppStore>(Services{repos_.get(), &platform, nullptr},
                                            [this] { return clock; });
        store_->init();
        store_->updateSettings({{"onboardingDone", true}});
    }

    AppStore& store() { return *store_; }
    Repositories& repos() { return *repos_; }
    void advanceMinutes(std::int64_t minutes) { clock += minutes * MINUTE_MS; }

    std::int64_t clock;
    test::RecordingPlatform platform;

private:
    QTemporaryDir folder_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Repositories> repos_;
    std::unique_ptr<AppStore> store_;
};

} // namespace gw
