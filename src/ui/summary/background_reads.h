#pragma once

#include <QObject>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace gw {

class AppStore;
class Repositories;

// Runs a screen's statistics reads on a worker thread over a read-only connection of its own,
// so a month or a day of a long history never holds up the window. Only the latest request's
// result is shown: one that finishes after a newer request was made is dropped, as is a read
// that fails (the screen keeps what it showed). A database without a file (in memory) has no
// second connection, and a Qt without threads (the browser's) has no worker: both are read in
// place.
class BackgroundReads : public QObject {
public:
    explicit BackgroundReads(QObject* parent = nullptr);
    ~BackgroundReads() override;

    template <class Result>
    void read(AppStore& store, std::function<Result(Repositories&)> query,
              std::function<void(const Result&)> show) {
        auto result = std::make_shared<std::optional<Result>>();
        submit(
            store, [query, result](Repositories& repos) { *result = query(repos); },
            [show, result] { show(**result); });
    }

    // Forgets the pending request: its result will not be shown.
    void drop() { ++*latest_; }

private:
    struct Connection;
    void submit(AppStore& store, std::function<void(Repositories&)> work,
                std::function<void()> finish);

#if QT_CONFIG(thread)
    QThreadPool pool_;
#endif
    std::shared_ptr<Connection> connection_;
    std::shared_ptr<std::atomic<int>> latest_;
};

} // namespace gw
