#pragma once

// Sounds are made as one channel of float samples in [-1, 1]; an output device may want int16
// or several channels, so these conversions interleave the one channel into every channel.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace gw {

struct MonoBuffer {
    int sampleRate = 0;
    std::vector<float> samples;

    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

using SharedBuffer = std::shared_ptr<const MonoBuffer>;

std::vector<float> toChannels(std::span<const float> mono, int channels);
// Out-of-range samples are clipped rather than wrapped.
std::vector<std::int16_t> toInt16(std::span<const float> mono, int channels);

} // namespace gw
