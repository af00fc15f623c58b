#pragma once

// Where finished sound goes. Buffers arrive already rendered at the output's sample rate; the
// output only mixes them and shapes the gain of looping ones over its own clock.

#include <cstdint>

#include "app/pcm_buffer.h"

namespace gw {

using LoopId = std::uint64_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False when there is no device; callers then skip rendering altogether.
    virtual bool available() const = 0;
    virtual int sampleRate() const = 0;

    // Plays the buffer once, scaled by `gain`, mixed with anything already playing.
    virtual void playOnce(const SharedBuffer& buffer, double gain) = 0;

    // Loops the buffer with a gain that rises linearly from 0 to `level` over `fadeInSeconds`.
    virtual LoopId startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) = 0;
    // Moves the loop's gain from wherever it is towards `level`, exponentially, with the given
    // time constant; a fade still in progress is abandoned.
    virtual void glideLoop(LoopId loop, double level, double timeConstantSeconds) = 0;
    // Ramps the gain linearly from where it is to 0 over `fadeOutSeconds`, then ends the loop
    // `stopDelaySeconds` later. The loop id means nothing afterwards.
    virtual void stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) = 0;
};

// For tests and for machines without an audio device.
class NullAudioOutput final : public AudioOutput {
public:
    bool available() const override { return false; }
    int sampleRate() const override { return 0; }
    void playOnce(const SharedBuffer&, double) override {}
    LoopId startLoop(const SharedBuffer&, double, double) override { return 0; }
    void glideLoop(LoopId, double, double) override {}
    void stopLoop(LoopId, double, double) override {}
};

} // namespace gw
