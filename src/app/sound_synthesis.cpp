/*
 * Looks a chime up by name in fixed tone tables and renders it into one mono buffer. renderSound
 * sizes the buffer for the tone that ends last, then addTone mixes each tone in, so overlapping
 * tones sum. A tone is an oscillator multiplied by a gain envelope, both timed in seconds from the
 * start of the buffer.
 */
#include "app/sound_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/gain_envelope.h"

namespace gw {

namespace {

using W = Waveform;

constexpr std::array CHIME{Tone{784, 0.0, 1.2, 1.0, W::Sine}, Tone{1175, 0.18, 1.4, 0.7, W::Sine}};
constexpr std::array SUCCESS{Tone{523, 0.0, 0.35, 0.8, W::Triangle},
                             Tone{659, 0.09, 0.35, 0.8, W::Triangle},
                             Tone{784, 0.18, 0.6, 1.0, W::Triangle}};
constexpr std::array SOFT{Tone{660, 0.0, 0.5, 0.6, W::Sine}};
constexpr std::array POP{Tone{880, 0.0, 0.12, 0.5, W::Triangle}};

// Both waveforms start at zero and rise, as an oscillator does from phase 0.
double oscillator(Waveform waveform, double frequency, double t) {
    const double cycles = frequency * t;
    if (waveform == W::Sine) {
        return std::sin(2.0 * std::numbers::pi * cycles);
    }
    // Keeps the fraction of the current cycle. The triangle then climbs to 1 at phase 0.25, falls
    // through 0 at 0.5 to -1 at 0.75, and returns to 0.
    const double phase = cycles - std::floor(cycles);
    return phase < 0.25 ? 4.0 * phase : phase < 0.75 ? 2.0 - 4.0 * phase : 4.0 * phase - 4.0;
}

std::size_t sampleIndex(double seconds, int sampleRate) {
    // Ceil with a little slack, so that a time that is a whole number of samples stays exact.
    return static_cast<std::size_t>(std::max(0.0, std::ceil(seconds * sampleRate - 1e-6)));
}

void addTone(const Tone& tone, double peak, int sampleRate, std::vector<float>& out) {
    const double start = TONE_LEAD_IN + tone.start;
    const double end = start + tone.length;
    GainEnvelope gain(0.0);
    gain.setValueAt(0.0, start);
    gain.linearRampTo(peak * tone.level, start + TONE_ATTACK);
    gain.exponentialRampTo(TONE_FLOOR, end);

    const std::size_t last = std::min(out.size(), sampleIndex(end + TONE_RELEASE, sampleRate));
    // Ceil puts the first sample at or just after the start. The oscillator gets the time since
    // that start, so every tone begins near zero whatever its offset.
    for (std::size_t n = sampleIndex(start, sampleRate); n < last; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        out[n] += static_cast<float>(gain.valueAt(t) *
                                     oscillator(tone.waveform, tone.frequency, t - start));
    }
}

} // namespace

std::span<const Tone> soundTones(std::string_view name) {
    if (name == "chime") {
        return CHIME;
    }
    if (name == "success") {
        return SUCCESS;
    }
    if (name == "soft") {
        return SOFT;
    }
    if (name == "pop") {
        return POP;
    }
    return {};
}

double chimePeak(double volume) {
    // NaN counts as silence.
    const double kept = volume > 0 ? std::min(volume, 1.0) : 0.0;
    return kept * CHIME_LEVEL;
}

std::optional<MonoBuffer> renderSound(std::string_view name, int sampleRate, double volume) {
    const auto tones = soundTones(name);
    if (tones.empty() || sampleRate <= 0) {
        return std::nullopt;
    }
    // For chime the second tone ends last: 0.01 + 0.18 + 1.4 + 0.05 = 1.64 s, or 78720 samples at
    // 48000 Hz.
    double end = 0.0;
    for (const Tone& tone : tones) {
        end = std::max(end, TONE_LEAD_IN + tone.start + tone.length + TONE_RELEASE);
    }
    MonoBuffer buffer{sampleRate, std::vector<float>(sampleIndex(end, sampleRate), 0.0f)};
    // A zero peak skips the tones but keeps the buffer at full length.
    const double peak = chimePeak(volume);
    // At no volume the envelope would still end on its 0.0001 floor; silence is meant.
    for (const Tone& tone : peak > 0 ? tones : std::span<const Tone>{}) {
        addTone(tone, peak, sampleRate, buffer.samples);
    }
    return buffer;
}

} // namespace gw
