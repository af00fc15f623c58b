#include "ui/summary/background_reads.h"

#include "app/app_store.h"
#include "storage/database.h"
#include "storage/repositories.h"

namespace gw {
namespace {

std::string databaseFile(Database& db) {
    const auto rows = db.select("SELECT file FROM pragma_database_list WHERE name = 'main'");
    if (rows.empty())
        return {};
    // A value that is not text counts as no file too.
    const auto* file = std::get_if<std::string>(&rows.front().at("file"));
    return file ? *file : std::string();
}

} // namespace

// Used only by the pool's single thread, so it needs no lock.
struct BackgroundReads::Connection {
    std::string path;
    std::unique_ptr<Database> db;
    std::unique_ptr<Repositories> repos;

    Repositories& open(const std::string& file) {
        if (!repos || path != file) {
            // repos is built on *db, so it is released before that database is replaced.
            repos.reset();
            db = std::make_unique<Database>(file);
            // SQLite then refuses writes on this connection.
            db->execute("PRAGMA query_only = ON");
            repos = std::make_unique<Repositories>(*db);
            path = file;
        }
        return *repos;
    }
};

BackgroundReads::BackgroundReads(QObject* parent)
    : QObject(parent), connection_(std::make_shared<Connection>()),
      latest_(std::make_shared<std::atomic<int>>(0)) {
#if QT_CONFIG(thread)
    pool_.setMaxThreadCount(1);
#endif
}

BackgroundReads::~BackgroundReads() {
#if QT_CONFIG(thread)
    pool_.clear();
    pool_.waitForDone();
#endif
}

void BackgroundReads::submit(AppStore& store, std::function<void(Repositories&)> work,
                             std::function<void()> finish) {
    [[maybe_unused]] const int request = ++*latest_;
    Repositories& own = *store.services().repos;
    const std::string file = databaseFile(own.db);
    if (file.empty() || !QT_CONFIG(thread)) {
        try {
            work(own);
        } catch (const std::exception&) {
            return;
        }
        finish();
        return;
    }
#if QT_CONFIG(thread)
    auto latest = latest_;
    auto connection = connection_;
    pool_.start([this, request, latest, connection, file, work, finish] {
        if (*latest != request)
            return;
        try {
            work(connection->open(file));
        } catch (const std::exception&) {
            // A broken connection is opened afresh next time.
            connection->repos.reset();
            connection->db.reset();
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [request, latest, finish] {
                if (*latest == request)
                    finish();
            },
            Qt::QueuedConnection);
    });
#endif
}

} // namespace gw
