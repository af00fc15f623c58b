#include "desktop/database_check.h"

#include "storage/database.h"
#include "storage/migrations.h"
#include "storage/utf8_path.h"

#include <exception>
#include <filesystem>

namespace gw {

namespace {

constexpr int kProblemsNamed = 5;

// A file that cannot be read here is named by the open that follows, with its own words.
std::vector<std::int64_t> newerVersionsOf(const std::string& path) {
    if (!std::filesystem::exists(utf8Path(path)))
        return {};
    try {
        return unknownSchemaVersions(recordedSchemaVersions(path));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::vector<std::string> DatabaseCheck::quickCheckOf(const std::string& path) {
    if (!std::filesystem::exists(utf8Path(path)))
        return {};
    return quickCheck(path, kProblemsNamed);
}

DatabaseCheck::DatabaseCheck(Inspect inspect, QObject* parent)
    : QObject(parent), inspect_(std::move(inspect)) {}

DatabaseCheck::~DatabaseCheck() {
    // A result posted meanwhile goes with this object.
    if (worker_.joinable())
        worker_.join();
}

void DatabaseCheck::start(const std::string& path) {
    if (worker_.joinable())
        worker_.join();
    done_ = false;
    outcome_ = {};
    const int run = ++runs_;
    worker_ = std::thread([this, path, run, inspect = inspect_] {
        Outcome outcome;
        try {
            outcome.damage = inspect(path);
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        if (outcome.error.empty() && outcome.damage.empty())
            outcome.newerVersions = newerVersionsOf(path);
        QMetaObject::invokeMethod(
            this,
            [this, run, outcome = std::move(outcome)] {
                // A result of an earlier start still on its way is no longer wanted.
                if (run != runs_)
                    return;
                outcome_ = outcome;
                done_ = true;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace gw
