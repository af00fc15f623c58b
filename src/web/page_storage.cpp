#include "web/page_storage.h"

#include "core/base64.h"
#include "storage/database.h"
#include "web/page_js.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace gw {

Q_LOGGING_CATEGORY(lcPageStorage, "gladwhirl.web.storage", QtInfoMsg)

namespace {

std::int64_t now() {
    return static_cast<std::int64_t>(std::floor(page::nowMs()));
}

} // namespace

PageStorage::PageStorage(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PageStorage::saveIfDue);
}

std::optional<std::vector<unsigned char>> PageStorage::load() {
    // Once: a reload of the same address must not start over again, and wipe what was done since.
    if (page::hasQueryKey(kFreshKey)) {
        page::dropQueryKey(kFreshKey);
        return std::nullopt;
    }
    const std::optional<std::string> text = page::storedText(kKey);
    if (!text)
        return std::nullopt;
    auto bytes = decodeBase64(*text);
    if (!bytes)
        qCWarning(lcPageStorage) << "the stored copy is not base64; starting empty";
    return bytes;
}

void PageStorage::follow(Database* database) {
    if (database_)
        database_->setAfterWrite({});
    database_ = database;
    if (database_)
        database_->setAfterWrite([this] { wrote(); });
}

void PageStorage::wrote() {
    const std::int64_t at = now();
    debounce_.wrote(at);
    timer_.start(static_cast<int>(std::max<std::int64_t>(0, *debounce_.dueAt() - at)));
}

void PageStorage::saveIfDue() {
    const std::int64_t at = now();
    if (debounce_.take(at)) {
        save();
    } else if (const auto due = debounce_.dueAt()) {
        timer_.start(static_cast<int>(std::max<std::int64_t>(0, *due - at)));
    }
}

void PageStorage::flush() {
    if (debounce_.takeAnyPending()) {
        timer_.stop();
        save();
    }
}

// A refused save is not the user's to handle: the data lasts for this page, and the next
// write tries again.
void PageStorage::save() {
    if (!database_)
        return;
    try {
        if (!page::storeText(kKey, encodeBase64(database_->image()))) {
            qCWarning(lcPageStorage) << "the page refused to keep the database";
        }
    } catch (const std::exception& error) {
        qCWarning(lcPageStorage) << "the database could not be copied:" << error.what();
    }
}

} // namespace gw
