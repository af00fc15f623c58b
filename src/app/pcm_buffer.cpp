/*
 * Turns mono float samples into interleaved frames for an output device, as float or int16. Both
 * conversions share interleave and differ only in how one sample is converted.
 */
#include "app/pcm_buffer.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

template <typename Out, typename Convert>
std::vector<Out> interleave(std::span<const float> mono, int channels, Convert convert) {
    // A channel count of zero or less is treated as one.
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    std::vector<Out> out;
    out.reserve(mono.size() * width);
    for (float sample : mono) {
        out.insert(out.end(), width, convert(sample));
    }
    return out;
}

} // namespace

std::vector<float> toChannels(std::span<const float> mono, int channels) {
    return interleave<float>(mono, channels, [](float s) { return s; });
}

std::vector<std::int16_t> toInt16(std::span<const float> mono, int channels) {
    return interleave<std::int16_t>(mono, channels, [](float s) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 is symmetric: -1 becomes -32767, and -32768 is not produced.
        return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
    });
}

} // namespace gw
