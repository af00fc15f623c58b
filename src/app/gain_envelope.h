#pragma once

// A gain that changes over time the way a scheduled audio parameter does: held values, linear
// and exponential ramps, and an open-ended exponential approach to a target. Times are seconds on
// the clock of whatever renders with it.

#include <limits>
#include <vector>

namespace gw {

class GainEnvelope {
public:
    explicit GainEnvelope(double value = 0.0) : anchorValue_(value) {}

    // Each of these continues from where the previously scheduled change ends.
    void setValueAt(double value, double time);
    void linearRampTo(double value, double endTime);
    void exponentialRampTo(double value, double endTime);
    // Approaches `target` from `startTime` on; nothing scheduled after it takes effect.
    void setTargetAt(double target, double startTime, double timeConstant);

    // Drops everything scheduled after `time` and keeps the value the gain has then. Values
    // before `time` are forgotten too: renderers only move forward.
    void cancelAndHold(double time);

    double valueAt(double time) const;

private:
    enum class Shape { Step, Linear, Exponential, Target };
    struct Segment {
        Shape shape;
        double endTime; // infinite for Target
        double endValue;
        double timeConstant = 0.0;
    };

    double lastTime() const;
    double lastValue() const;
    static double valueWithin(const Segment& s, double fromTime, double fromValue, double time);

    double anchorTime_ = -std::numeric_limits<double>::infinity();
    double anchorValue_;
    std::vector<Segment> segments_;
};

} // namespace gw
