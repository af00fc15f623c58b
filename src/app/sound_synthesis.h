#pragma once

// The short chimes that mark moments, made from a few oscillator tones, each with a quick linear
// attack and an exponential decay. Nothing is read from files.

#include <optional>
#include <span>
#include <string_view>

#include "app/pcm_buffer.h"

namespace gw {

enum class Waveform { Sine, Triangle };

// Start and length in seconds after the sound's first tone; level as a share of the peak.
struct Tone {
    double frequency;
    double start;
    double length;
    double level;
    Waveform waveform;
};

inline constexpr double CHIME_LEVEL = 0.35;
inline constexpr double TONE_LEAD_IN = 0.01;
inline constexpr double TONE_ATTACK = 0.015;
inline constexpr double TONE_FLOOR = 0.0001;
inline constexpr double TONE_RELEASE = 0.05;

// The tones of `chime`, `success`, `soft` or `pop`; empty for any other name.
std::span<const Tone> soundTones(std::string_view name);

// The peak a tone reaches at a volume of 0..1 (kept within that range).
double chimePeak(double volume);

// The whole sound from the moment it is asked for, lead-in included; nothing for an unknown name.
std::optional<MonoBuffer> renderSound(std::string_view name, int sampleRate, double volume);

} // namespace gw
