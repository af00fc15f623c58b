#pragma once

#include "app/failure_source.h"
#include "storage/clock.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace gw {

class AppStore;
class AudioOutput;
class Database;
class Platform;
class Repositories;
class SoundPlayer;
class SyncLayer;

// What every host runs over the database start-up hands it: the repositories, the store and the
// sync layer that keeps the host in step with it, looking again once a second. Each host builds
// its platform and sound, and says what it does around those steps.
class StoreRuntime : public QObject {
    Q_OBJECT
public:
    using Navigator = std::function<void(const std::string& route)>;

    ~StoreRuntime() override;

    // Start-up's ready step: builds the store over the migrated database and loads it.
    void loadStore(Database& database);
    // Once the screens show the application: the sync layer starts.
    void startSync();
    // Before start-up runs again: everything that holds the old database goes.
    void dropStore();

    AppStore* store() const { return store_.get(); }
    bool syncing() const { return sync_ != nullptr; }

    // Where the sync layer's routes go (the screens' router).
    void setNavigator(Navigator navigator) { navigator_ = std::move(navigator); }
    // Where an action started outside the screens (tray, hotkey, mini timer, alarm) reports its
    // failure.
    void setFailureReporter(FailureReporter reporter) { failureReporter_ = std::move(reporter); }

Q_SIGNALS:
    void storeChanged(AppStore* store);

protected:
    explicit StoreRuntime(std::unique_ptr<AudioOutput> audio, QObject* parent = nullptr);

    // The host's platform, before any store loads. A host drops the store (dropStore) before
    // its platform goes.
    void serve(Platform& platform) { platform_ = &platform; }
    // Real time that counts suspend, where the host can read it.
    void useElapsedClock(Clock elapsed) { elapsed_ = std::move(elapsed); }
    // The sync layer looks again now, not only at its next second.
    void syncNow();
    const FailureReporter& failureReporter() const { return failureReporter_; }

private:
    // What the host does before each look of the sync layer.
    virtual void beforeSync() {}
    // What the host does as the sync layer sends the screens to `route`.
    virtual void navigating(const std::string&) {}
    virtual void reportFailure(const std::string& what, const std::string& error,
                               FailureSource source);

    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<SoundPlayer> sounds_;
    Platform* platform_ = nullptr;
    Clock elapsed_;
    std::unique_ptr<Repositories> repos_;
    std::unique_ptr<AppStore> store_;
    std::unique_ptr<SyncLayer> sync_;
    QTimer syncTimer_;
    Navigator navigator_;
    FailureReporter failureReporter_;
};

} // namespace gw
