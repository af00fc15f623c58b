#include "desktop/ticker.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace gw {

Q_LOGGING_CATEGORY(lcTicker, "gladwhirl.ticker", QtInfoMsg)

namespace {

std::int64_t clockMs(clockid_t id) {
    timespec now{};
    clock_gettime(id, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

// Grows only while the machine is suspended; tells a sleep from a change of the wall clock.
std::int64_t suspendedMs() {
#ifdef CLOCK_BOOTTIME
    return clockMs(CLOCK_BOOTTIME) - clockMs(CLOCK_MONOTONIC);
#else
    return 0;
#endif
}

} // namespace

Ticker::Ticker(NativeState& state, TickHandler onTick, Clock clock, QObject* parent)
    : QObject(parent), state_(state), onTick_(std::move(onTick)), clock_(std::move(clock)) {}

void Ticker::start(std::int64_t previousTick) {
    thread_ = std::jthread([this, previousTick](std::stop_token stop) { run(stop, previousTick); });
}

void Ticker::run(std::stop_token stop, std::int64_t previousTick) {
    std::int64_t suspended = suspendedMs();
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(sleepMutex_);
            sleeping_.wait_for(lock, stop, std::chrono::milliseconds(TICK_MS),
                               [] { return false; });
        }
        if (stop.stop_requested()) {
            return;
        }
        const std::int64_t now = std::max<std::int64_t>(0, clock_()); // 0 before the epoch
        const auto wake = detectWake(previousTick, now);
        const std::int64_t suspendedBefore = std::exchange(suspended, suspendedMs());
        if (wake) {
            // A forward jump of the wall clock also counts as a wake; the log tells them apart.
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
