#pragma once

#include "host/store_runtime.h"

#include <memory>

namespace gw {

class PageWindows;
class WebPlatform;

// What lives for the page once it runs: the web platform and, once start-up has a database, the
// store and the sync layer over it.
class WebRuntime : public StoreRuntime {
    Q_OBJECT
public:
    explicit WebRuntime(PageWindows& windows, QObject* parent = nullptr);
    ~WebRuntime() override;

    WebPlatform& platform() { return *platform_; }

private:
    std::unique_ptr<WebPlatform> platform_;
};

} // namespace gw
