#include "ui/clock/second_tick.h"

namespace gw {

SecondTick::SecondTick(Clock now, QObject* parent) : QObject(parent), now_(std::move(now)) {
    // A coarse timer may wake up to 5 % early or late: a tick would then land on either side of
    // the second it is meant to follow.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SecondTick::tick);
}

std::int64_t SecondTick::untilNextTick(std::int64_t nowMs, std::int64_t originMs) {
    const std::int64_t intoSecond = ((nowMs - originMs) % kSecondMs + kSecondMs) % kSecondMs;
    return kSecondMs - intoSecond + kPastSecondMs;
}

void SecondTick::unfollow(const QObject* follower) {
    const auto found = followers_.constFind(follower);
    if (found == followers_.cend())
        return;
    disconnect(found->tick);
    disconnect(found->end);
    followers_.erase(found);
    if (followers_.isEmpty())
        timer_.stop();
}

QMetaObject::Connection SecondTick::endOf(QObject* follower) {
    return connect(follower, &QObject::destroyed, this, [this, follower] { unfollow(follower); });
}

void SecondTick::setOrigin(std::int64_t originMs) {
    if (timer_.isActive() && originMs == originMs_)
        return;
    originMs_ = originMs;
    schedule();
}

void SecondTick::schedule() {
    timer_.start(static_cast<int>(untilNextTick(now_(), originMs_)));
}

void SecondTick::tick() {
    Q_EMIT ticked();
    if (following())
        schedule();
}

} // namespace gw
