#pragma once

#include "host/host_startup.h"

#include <memory>

namespace gw {

class PageStorage;

// The page's start-up: the database opened in memory from the page's stored copy (or empty),
// migrated, handed to whoever loads the store, and kept by the page's storage from then on.
// All of it runs on the page's one thread as soon as it begins; a stored copy is small enough to
// open within a frame or two.
class WebStartup : public HostStartup {
    Q_OBJECT
public:
    explicit WebStartup(PageStorage& storage, QObject* parent = nullptr);
    ~WebStartup() override;

private:
    void started() override { run(); }
    void lettingGo() override;
    std::unique_ptr<Database> open() override;
    // Only a database that opened is kept: a failed start never overwrites the stored copy.
    void opened(Database& database) override;

    PageStorage& storage_;
};

} // namespace gw
