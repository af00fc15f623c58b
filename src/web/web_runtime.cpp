#include "web/web_runtime.h"

#include "app/app_store.h"
#include "app/sound_player.h"
#include "app/sync_layer.h"
#include "storage/repositories.h"
#include "web/page_audio.h"
#include "web/web_platform.h"

namespace gw {
namespace {

constexpr int kSyncTickMs = 1000;

} // namespace

WebRuntime::WebRuntime(PageWindows& windows, QObject* parent)
    : QObject(parent), audio_(std::make_unique<PageAudioOutput>()),
      sounds_(std::make_unique<SoundPlayer>(*audio_)),
      platform_(std::make_unique<WebPlatform>(windows)) {
    syncTimer_.setInterval(kSyncTickMs);
    connect(&syncTimer_, &QTimer::timeout, this, [this] {
        if (sync_)
            sync_->syncTick();
    });
}

WebRuntime::~WebRuntime() {
    dropStore();
}

void WebRuntime::loadStore(Database& database) {
    dropStore();
    repos_ = std::make_unique<Repositories>(database);
    store_ = std::make_unique<AppStore>(Services{repos_.get(), platform_.get(), sounds_.get()});
    // One page holds the database: no other connection ever holds a lock an action waits for.
    store_->actions().setDefer([this](std::int64_t delayMs, std::function<void()> run) {
        QTimer::singleShot(static_cast<int>(delayMs), this, std::move(run));
    });
    store_->init();
    Q_EMIT storeChanged(store_.get());
}

void WebRuntime::startSync() {
    if (!store_ || sync_)
        return;
    sync_ = std::make_unique<SyncLayer>(*store_, *platform_, sounds_.get(),
                                        [this](const std::string& route) {
                                            if (navigator_)
                                                navigator_(route);
                                        });
    sync_->setOnFailure(
        [this](const std::string& what, const std::string& error, FailureSource source) {
            if (failureReporter_)
                failureReporter_(what, error, source);
        });
    sync_->start();
    syncTimer_.start();
}

void WebRuntime::dropStore() {
    syncTimer_.stop();
    if (sync_)
        sync_->stop();
    sync_.reset();
    if (store_)
        Q_EMIT storeChanged(nullptr);
    store_.reset();
    repos_.reset();
}

} // namespace gw
