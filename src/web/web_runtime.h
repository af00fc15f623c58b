#pragma once

#include "app/failure_source.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace gw {

class AppStore;
class AudioOutput;
class Database;
class PageWindows;
class Repositories;
class SoundPlayer;
class SyncLayer;
class WebPlatform;

// What lives for the page once it runs: the web platform and, once start-up has a database, the
// repositories, the store and the sync layer over them.
class WebRuntime : public QObject {
    Q_OBJECT
public:
    explicit WebRuntime(PageWindows& windows, QObject* parent = nullptr);
    ~WebRuntime() override;

    WebPlatform& platform() { return *platform_; }

    // Start-up's ready step: builds the store over the migrated database and loads it.
    void loadStore(Database& database);
    void startSync();
    // Before start-up runs again: everything that holds the old database goes.
    void dropStore();

    void setNavigator(std::function<void(const std::string& route)> navigator) {
        navigator_ = std::move(navigator);
    }
    void setFailureReporter(FailureReporter reporter) { failureReporter_ = std::move(reporter); }

Q_SIGNALS:
    void storeChanged(AppStore* store);

private:
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<WebPlatform> platform_;
    std::unique_ptr<Repositories> repos_;
    std::unique_ptr<AppStore> store_;
    std::unique_ptr<SyncLayer> sync_;
    QTimer syncTimer_;
    std::function<void(const std::string& route)> navigator_;
    FailureReporter failureReporter_;
};

} // namespace gw
