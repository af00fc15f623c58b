#pragma once

// The soft background noise that may play while a work block is in focus: a generated buffer
// of a few seconds that loops without a click.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app/pcm_buffer.h"

namespace gw {

enum class NoiseKind { Pink, White };

inline constexpr double NOISE_LOOP_SECONDS = 8.0;
inline constexpr double NOISE_CROSSFADE_SECONDS = 0.5;
inline constexpr double NOISE_FADE_IN_SECONDS = 2.0;
inline constexpr double NOISE_FADE_OUT_SECONDS = 0.8;
inline constexpr double NOISE_STOP_DELAY_SECONDS = 0.05;
inline constexpr double NOISE_LEVEL = 0.35;
inline constexpr double NOISE_GLIDE_SECONDS = 0.2;

// Uniform numbers in [0, 1).
using UniformRandom = std::function<double()>;

// A fresh, randomly seeded source.
UniformRandom makeUniformRandom();

std::string_view noiseKindName(NoiseKind kind);
// The `focusSoundKind` setting: "white" is white, anything else pink.
NoiseKind noiseKindFromSetting(std::string_view setting);

// The gain a noise plays at for a volume of 0..1 (kept within that range).
double noiseLevel(double volume);

void fillNoise(NoiseKind kind, std::span<float> samples, const UniformRandom& random);

// The first size - fade samples, their start blended with what follows them, so that the
// result loops back onto itself smoothly. Fewer samples than the fade gives nothing.
std::vector<float> crossfadeTail(std::span<const float> samples, std::size_t fade);

MonoBuffer makeNoiseLoop(NoiseKind kind, int sampleRate, const UniformRandom& random);

} // namespace gw
