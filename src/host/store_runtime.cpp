#include "host/store_runtime.h"

#include "app/app_store.h"
#include "app/audio_output.h"
#include "app/sound_player.h"
#include "app/sync_layer.h"
#include "storage/repositories.h"

namespace gw {
namespace {

constexpr int kSyncTickMs = 1000;

} // namespace

StoreRuntime::StoreRuntime(std::unique_ptr<AudioOutput> audio, QObject* parent)
    : QObject(parent), audio_(std::move(audio)), sounds_(std::make_unique<SoundPlayer>(*audio_)) {
    syncTimer_.setInterval(kSyncTickMs);
    connect(&syncTimer_, &QTimer::timeout, this, &StoreRuntime::syncNow);
}

StoreRuntime::~StoreRuntime() {
    dropStore();
}

void StoreRuntime::loadStore(Database& database) {
    dropStore();
    repos_ = std::make_unique<Repositories>(database);
    store_ = std::make_unique<AppStore>(Services{repos_.get(), platform_, sounds_.get()});
    // An action that finds the file locked is tried again from the event loop, so the windows
    // keep drawing meanwhile.
    store_->actions().setDefer([this](std::int64_t delayMs, std::function<void()> run) {
        QTimer::singleShot(static_cast<int>(delayMs), this, std::move(run));
    });
    store_->init();
    Q_EMIT storeChanged(store_.get());
}

void StoreRuntime::startSync() {
    if (!store_ || sync_)
        return;
    sync_ = std::make_unique<SyncLayer>(*store_, *platform_, sounds_.get(),
                                        [this](const std::string& route) {
                                            navigating(route);
                                            if (navigator_)
                                                navigator_(route);
                                        });
    sync_->setOnFailure([this](const std::string& what, const std::string& error,
                               FailureSource source) { reportFailure(what, error, source); });
    if (elapsed_)
        sync_->setElapsedClock(elapsed_);
    sync_->start();
    syncTimer_.start();
}

void StoreRuntime::syncNow() {
    beforeSync();
    if (sync_)
        sync_->syncTick();
}

void StoreRuntime::reportFailure(const std::string& what, const std::string& error,
                                 FailureSource source) {
    if (failureReporter_)
        failureReporter_(what, error, source);
}

void StoreRuntime::dropStore() {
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
