#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <cstdint>

#include "core/timer.h"
#include "storage/clock.h"

namespace gw {

// The one clock behind every text and drawing that changes by the second (the pill, the disc,
// the clock texts): they all change in the same frame, so a running block redraws a window once
// a second instead of once per timer. Ticks fall just after each whole second of the running
// timer, when its shown time turns, and run only while something follows them.
class SecondTick : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t kSecondMs = 1000;
    // A tick waits this long past the whole second, so a wake-up a little early still sees it.
    static constexpr std::int64_t kPastSecondMs = 2;

    explicit SecondTick(Clock now = wallClockMs, QObject* parent = nullptr);

    // Calls `onTick` on `follower` every second, on the seconds of a timer that began counting
    // at `originMs`; following again only moves the seconds.
    template <class Follower>
    void follow(Follower* follower, void (Follower::*onTick)(), std::int64_t originMs) {
        if (!followers_.contains(follower))
            followers_.insert(
                follower, {connect(this, &SecondTick::ticked, follower, onTick), endOf(follower)});
        setOrigin(originMs);
    }
    void unfollow(const QObject* follower);
    bool following() const { return !followers_.isEmpty(); }
    bool follows(const QObject* follower) const { return followers_.contains(follower); }
    // Milliseconds from `nowMs` to the next tick of a timer that began at `originMs`.
    static std::int64_t untilNextTick(std::int64_t nowMs, std::int64_t originMs);
    // Where a stored timer's seconds begin: its start, moved on by the time it stood paused.
    static std::int64_t originOf(const TimerState& timer) {
        return timer.startedAt.value_or(0) + timer.pausedTotalMs;
    }

Q_SIGNALS:
    void ticked();

private:
    struct Links {
        QMetaObject::Connection tick, end;
    };
    // A follower that goes away stops following.
    QMetaObject::Connection endOf(QObject* follower);
    void setOrigin(std::int64_t originMs);
    void schedule();
    void tick();

    Clock now_;
    QTimer timer_;
    QHash<const QObject*, Links> followers_;
    std::int64_t originMs_ = 0;
};

} // namespace gw
