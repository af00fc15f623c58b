#pragma once

// The host's once-a-second thread. It shares only NativeState with the rest of the host and
// hands everything that touches a window, the tray or the notification service back to the
// thread of its QObject (the GUI thread).

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "app/native_state.h"
#include "app/ticker_step.h"
#include "storage/clock.h"

namespace gw {

class Ticker : public QObject {
    Q_OBJECT
public:
    // Called on the GUI thread after every tick, with the wake gap when the loop slept.
    using TickHandler =
        std::function<void(std::optional<std::int64_t> wakeGap, const TickOutcome& outcome)>;

    // `clock` is the wall clock: alarm times come from the page's own wall clock. `elapsed`
    // counts real time, suspend included, and measures how long the loop was held up.
    Ticker(NativeState& state, TickHandler onTick, Clock clock, Clock elapsed,
           QObject* parent = nullptr);
    // Destroying it stops the thread (the jthread asks and joins); the application's ticker
    // lives until the process ends.

    // The first gap is measured from now.
    void start();
    // Ticks at once instead of at the end of the second, as when the system says it has just
    // woken: the time away is measured and reported then.
    void tickNow();

private:
    void run(std::stop_token stop, std::int64_t previousTick);

    NativeState& state_;
    TickHandler onTick_;
    Clock clock_;
    Clock elapsed_;
    std::mutex sleepMutex_;
    std::condition_variable_any sleeping_;
    bool nudged_ = false; // under sleepMutex_
    std::jthread thread_;
};

} // namespace gw
