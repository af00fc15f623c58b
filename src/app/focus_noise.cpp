#include "app/focus_noise.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace gw {

UniformRandom makeUniformRandom() {
    // The engine is held by shared pointer, so copies of the returned function draw from one
    // sequence instead of each repeating it.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    // 53 random bits scaled down: exactly [0, 1), which the standard distributions do not
    // promise for every library.
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };
}

std::string_view noiseKindName(NoiseKind kind) {
    return kind == NoiseKind::White ? "white" : "pink";
}

NoiseKind noiseKindFromSetting(std::string_view setting) {
    return setting == "white" ? NoiseKind::White : NoiseKind::Pink;
}

double noiseLevel(double volume) {
    // A NaN volume fails the comparison and becomes silence; 0.5 gives a gain of 0.175.
    const double kept = volume > 0 ? std::min(volume, 1.0) : 0.0;
    return kept * NOISE_LEVEL;
}

void fillNoise(NoiseKind kind, std::span<float> samples, const UniformRandom& random) {
    if (kind == NoiseKind::White) {
        std::generate(samples.begin(), samples.end(),
                      [&] { return static_cast<float>(2.0 * random() - 1.0); });
        return;
    }
    // Paul Kellet's refined pink-noise filter: a sum of leaky integrators tuned to fall
    // 3 dB per octave across the audible range.
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (float& sample : samples) {
        const double w = 2.0 * random() - 1.0;
        b0 = 0.99886 * b0 + 0.0555179 * w;
        b1 = 0.99332 * b1 + 0.0750759 * w;
        b2 = 0.969 * b2 + 0.153852 * w;
        b3 = 0.8665 * b3 + 0.3104856 * w;
        b4 = 0.55 * b4 + 0.5329522 * w;
        b5 = -0.7616 * b5 - 0.016898 * w;
        sample = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + 0.5362 * w) * 0.11);
        b6 = 0.115926 * w;
    }
}

std::vector<float> crossfadeTail(std::span<const float> samples, std::size_t fade) {
    if (samples.size() < fade) {
        return {};
    }
    const std::size_t n = samples.size() - fade;
    std::vector<float> out(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < std::min(fade, n); ++i) {
        const double weight = static_cast<double>(i) / static_cast<double>(fade);
        // At i = 0 this is samples[n], which followed samples[n - 1] in the source, so the wrap is
        // continuous; the weight then shifts to the loop's own start.
        out[i] = static_cast<float>(samples[i] * weight + samples[n + i] * (1.0 - weight));
    }
    return out;
}

MonoBuffer makeNoiseLoop(NoiseKind kind, int sampleRate, const UniformRandom& random) {
    const auto fade = static_cast<std::size_t>(std::lround(sampleRate * NOISE_CROSSFADE_SECONDS));
    const auto length = static_cast<std::size_t>(std::lround(sampleRate * NOISE_LOOP_SECONDS));
    // At 48000 Hz this is 384000 + 24000 samples, of which 384000 are kept.
    std::vector<float> raw(length + fade);
    fillNoise(kind, raw, random);
    return MonoBuffer{sampleRate, crossfadeTail(raw, fade)};
}

} // namespace gw
