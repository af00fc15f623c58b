#include "web/web_startup.h"

#include "storage/database.h"
#include "web/page_storage.h"

namespace gw {

WebStartup::WebStartup(PageStorage& storage, QObject* parent)
    : HostStartup(nullptr, parent), storage_(storage) {}

WebStartup::~WebStartup() {
    storage_.follow(nullptr);
}

void WebStartup::lettingGo() {
    storage_.follow(nullptr);
}

// A stored copy that is not a database holds nothing this build can read: the application
// opens empty, as for text that is not base64.
std::unique_ptr<Database> WebStartup::open() {
    auto database = std::make_unique<Database>(":memory:");
    if (const auto image = storage_.load()) {
        try {
            database->loadImage(*image);
        } catch (const DatabaseError& error) {
            qCWarning(lcStartup) << "the stored copy is not a database; starting empty:"
                                 << error.what();
        }
    }
    return database;
}

void WebStartup::opened(Database& database) {
    storage_.follow(&database);
}

} // namespace gw
