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
#include <optional>
#include <string>

namespace gw {

// The projects and habits the scenes fill their stores with, named as a user would.
inline Project addProject(AppStore& store, const std::string& name, const std::string& colour,
                          const std::string& icon, const std::string& nextStep = "",
                          double weight = 1) {
    return store.createProject({name, colour, icon, nextStep, weight});
}

// A habit that floats between blocks, or one pinned at `fixedTime`.
inline HabitFields habitFields(const std::string& name, const std::string& icon,
                               std::int64_t minutes,
                               std::optional<std::string> fixedTime = std::nullopt) {
    HabitFields fields;
    fields.name = name;
    fields.icon = icon;
    fields.defaultMinutes = minutes;
    if (fixedTime) {
        fields.type = "fixed";
        fields.fixedTime = fixedTime;
    }
    return fields;
}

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
