#include "web/web_runtime.h"

#include "web/page_audio.h"
#include "web/web_platform.h"

namespace gw {

// One page holds the database: no other connection ever holds a lock an action waits for.
WebRuntime::WebRuntime(PageWindows& windows, QObject* parent)
    : StoreRuntime(std::make_unique<PageAudioOutput>(), parent),
      platform_(std::make_unique<WebPlatform>(windows)) {
    serve(*platform_);
}

WebRuntime::~WebRuntime() {
    dropStore();
}

} // namespace gw
