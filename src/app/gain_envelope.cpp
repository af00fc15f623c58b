/*
 * Evaluates a gain from an anchor point and a list of segments, each starting at the time and
 * value where the one before it ended. The scheduling calls append segments, valueAt walks them
 * forward, and cancelAndHold collapses them into a new anchor. A ramp needs a finite start time,
 * so setValueAt or cancelAndHold has to come before the first one: a new envelope is anchored at
 * minus infinity.
 */
#include "app/gain_envelope.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

double GainEnvelope::lastTime() const {
    return segments_.empty() ? anchorTime_ : segments_.back().endTime;
}

double GainEnvelope::lastValue() const {
    return segments_.empty() ? anchorValue_ : segments_.back().endValue;
}

void GainEnvelope::setValueAt(double value, double time) {
    // Clamping keeps end times from running backwards, which the walk in valueAt relies on: a step
    // asked for at 1 s after a ramp ending at 3 s happens at 3 s.
    segments_.push_back({Shape::Step, std::max(time, lastTime()), value});
}

void GainEnvelope::linearRampTo(double value, double endTime) {
    segments_.push_back({Shape::Linear, std::max(endTime, lastTime()), value});
}

void GainEnvelope::exponentialRampTo(double value, double endTime) {
    segments_.push_back({Shape::Exponential, std::max(endTime, lastTime()), value});
}

void GainEnvelope::setTargetAt(double target, double startTime, double timeConstant) {
    // The approach begins with a held stretch up to its start.
    setValueAt(lastValue(), startTime);
    // With an infinite end, valueAt stops here for every finite time, and later segments are
    // clamped to the same end.
    segments_.push_back({Shape::Target, kForever, target, timeConstant});
}

void GainEnvelope::cancelAndHold(double time) {
    // The value has to be read before the anchor moves and the segments go, as it depends on both.
    anchorValue_ = valueAt(time);
    anchorTime_ = time;
    segments_.clear();
}

double GainEnvelope::valueWithin(const Segment& s, double fromTime, double fromValue, double time) {
    const double span = s.endTime - fromTime;
    switch (s.shape) {
    case Shape::Step:
        return fromValue;
    case Shape::Linear:
        return span <= 0 ? s.endValue
                         : fromValue + (s.endValue - fromValue) * (time - fromTime) / span;
    case Shape::Exponential:
        // An exponential curve cannot cross or touch zero: such a ramp holds, then jumps.
        if (span <= 0 || fromValue * s.endValue <= 0) {
            return fromValue;
        }
        return fromValue * std::pow(s.endValue / fromValue, (time - fromTime) / span);
    case Shape::Target:
        if (s.timeConstant <= 0) {
            return s.endValue;
        }
        // Going from 0 to 1 with a time constant of 0.2, the gain is about 0.63 after 0.2 s.
        return s.endValue +
               (fromValue - s.endValue) * std::exp(-(time - fromTime) / s.timeConstant);
    }
    return fromValue;
}

double GainEnvelope::valueAt(double time) const {
    double fromTime = anchorTime_;
    double fromValue = anchorValue_;
    if (time < fromTime) {
        return fromValue;
    }
    for (const Segment& s : segments_) {
        if (time < s.endTime) {
            return valueWithin(s, fromTime, fromValue, time);
        }
        fromTime = s.endTime;
        fromValue = s.endValue;
    }
    return fromValue;
}

} // namespace gw
