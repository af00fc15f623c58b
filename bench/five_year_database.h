#pragma once

// The database the storage and store benches measure against: five years of daily use.

#include <memory>
#include <string>

#include "storage/database.h"

namespace gw {

// 20 projects, 60 habits, 2000 tasks; each day a plan with ten finished or skipped blocks,
// eight habit logs, 22 events and now and then a parked thought. Ids come from a counter and
// the clock follows the day being written, so every build holds the same rows. The process
// runs in Europe/Berlin from here on, as the days are Berlin days.
class FiveYearDatabase {
public:
    // Running: today is written too and its last block is running.
    // Empty: the history stops the day before, leaving today for the bench to plan.
    enum class Today { Running, Empty };

    // The file is `gw-<name>-<pid>.db` in the temp folder, removed again by the destructor.
    FiveYearDatabase(const std::string& name, Today today);
    ~FiveYearDatabase();
    FiveYearDatabase(const FiveYearDatabase&) = delete;
    FiveYearDatabase& operator=(const FiveYearDatabase&) = delete;

    Database& db() { return *db_; }
    // The last of the five years.
    const std::string& today() const { return today_; }

private:
    std::string path_;
    std::string today_;
    std::unique_ptr<Database> db_;
};

} // namespace gw
