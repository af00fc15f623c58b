#pragma once

// A real database file in a fresh temporary folder, migrated by the real migrations, with a
// clock and ids the test controls.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "storage/database.h"
#include "storage/migrations.h"
#include "storage/repositories.h"

namespace gw::testing {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel runs apart, and the counter keeps folders within one
        // process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("gw-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // This overload reports a failure through the error code, so the destructor does not
        // throw.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// From the build, not __FILE__: a compiler cache may rewrite that into a path relative to the
// build folder, which the tests, running elsewhere, cannot resolve.
inline std::filesystem::path fixturePath(const std::string& name) {
    return std::filesystem::path(GW_TEST_FIXTURES) / name;
}

// 2024-03-15 10:00:00 UTC.
inline constexpr std::int64_t kStartMs = 1'710'496'800'000;

class StorageTest : public ::testing::Test {
protected:
    // Both lambdas read the members when called, so a changed clock applies to the next write.
    StorageTest()
        : db(folder.file("gladwhirl.db")),
          repos(
              db, [this] { return clock; }, [this] { return "id-" + std::to_string(++ids); }) {
        applyMigrations(db);
    }

    void advance(std::int64_t ms) { clock += ms; }

    TempFolder folder;
    std::int64_t clock = kStartMs;
    int ids = 0;
    Database db;
    Repositories repos;
};

} // namespace gw::testing
