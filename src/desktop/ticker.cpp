#include "desktop/ticker.h"

#include "desktop/elapsed_clock.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <utility>

namespace gw {

Q_LOGGING_CATEGORY(lcTicker, "gladwhirl.ticker", QtInfoMsg)

Ticker::Ticker(NativeState& state, TickHandler onTick, Clock clock, Clock elapsed, QObject* parent)
    : QObject(parent), state_(state), onTick_(std::move(onTick)), clock_(std::move(clock)),
      elapsed_(std::move(elapsed)) {}

void Ticker::start() {
    thread_ = std::jthread(
        [this, previousTick = elapsed_()](std::stop_token stop) { run(stop, previousTick); });
}

void Ticker::tickNow() {
    {
        const std::lock_guard lock(sleepMutex_);
        nudged_ = true;
    }
    sleeping_.notify_all();
}

void Ticker::run(std::stop_token stop, std::int64_t previousTick) {
    std::int64_t suspended = suspendedMs();
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(sleepMutex_);
            sleeping_.wait_for(lock, stop, std::chrono::milliseconds(TICK_MS),
                               [this] { return std::exchange(nudged_, false); });
        }
        if (stop.stop_requested()) {
            return;
        }
        const std::int64_t now = std::max<std::int64_t>(0, clock_()); // 0 before the epoch
        // Measured in real time: a wall clock set forward is not time away.
        const auto wake = detectWake(previousTick, elapsed_());
        const std::int64_t suspendedBefore = std::exchange(suspended, suspendedMs());
        if (wake) {
            qCInfo(lcTicker) << "loop held up" << *wake << "ms; suspended"
                             << (suspended - suspendedBefore) << "ms";
        }
        auto outcome = state_.with([now](NativeStateData& data) { return tickState(data, now); });
        QMetaObject::invokeMethod(
            this, [this, wake, outcome = std::move(outcome)] { onTick_(wake, outcome); },
            Qt::QueuedConnection);
    }
}

} // namespace gw
