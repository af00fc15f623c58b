#include "web/web_startup.h"

#include "storage/database.h"
#include "storage/migrations.h"
#include "web/page_storage.h"

#include <QLoggingCategory>
#include <QTimer>

#include <exception>

namespace gw {

Q_LOGGING_CATEGORY(lcWebStartup, "gladwhirl.web.startup", QtInfoMsg)

WebStartup::WebStartup(PageStorage& storage, QObject* parent)
    : QObject(parent), storage_(storage) {}

WebStartup::~WebStartup() {
    storage_.follow(nullptr);
}

void WebStartup::begin() {
    if (begun_)
        return;
    begun_ = true;
    run();
}

void WebStartup::reload() {
    if (state_ == QLatin1String("loading"))
        return;
    finish(QStringLiteral("loading"), {});
    // Not before the Reload that asked has returned.
    QTimer::singleShot(0, this, [this] {
        Q_EMIT opening();
        storage_.follow(nullptr);
        database_.reset();
        run();
    });
}

// A stored copy that is not a database holds nothing this build can read: the application
// opens empty, as for text that is not base64.
std::unique_ptr<Database> WebStartup::open() {
    auto database = std::make_unique<Database>(":memory:");
    if (const auto image = storage_.load()) {
        try {
            database->loadImage(*image);
        } catch (const DatabaseError& error) {
            qCWarning(lcWebStartup)
                << "the stored copy is not a database; starting empty:" << error.what();
        }
    }
    return database;
}

void WebStartup::run() {
    try {
        database_ = open();
        applyMigrations(*database_);
        if (readyStep_)
            readyStep_(*database_);
        // Only a database that opened is kept: a failed start never overwrites the stored copy.
        storage_.follow(database_.get());
        finish(QStringLiteral("ready"), {});
        Q_EMIT ready();
    } catch (const std::exception& error) {
        qCWarning(lcWebStartup).noquote() << "[gladwhirl] start-up failed:" << error.what();
        finish(QStringLiteral("failed"), QString::fromStdString(error.what()));
    }
}

void WebStartup::finish(const QString& state, const QString& error) {
    state_ = state;
    errorText_ = error;
    Q_EMIT changed();
}

} // namespace gw
