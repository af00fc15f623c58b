#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "app/focus_noise.h"
#include "app/sound_synthesis.h"

namespace gw {
namespace {

constexpr int RATE = 48000;

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// The gain a tone should have `t` seconds after it starts: a linear rise over 15 ms, then an
// exponential fall to 0.0001 at its end.
double expectedGain(double peak, double length, double t) {
    if (t < 0) {
        return 0;
    }
    if (t < 0.015) {
        return peak * t / 0.015;
    }
    return peak * std::pow(0.0001 / peak, (t - 0.015) / (length - 0.015));
}

struct Probe {
    double time;  // seconds after the tone's start
    double value; // the rendered sample there
};

// Moves `near` to the closest point at `phase` (0..1) of the tone's cycle and reads the sample
// there. At phase 0.25 both waveforms are at their crest, so the sample is the gain itself.
Probe probe(const MonoBuffer& buffer, double toneStart, double frequency, double near,
            double phase) {
    const double cycle = std::round(near * frequency - phase);
    const double t = (cycle + phase) / frequency;
    const auto index = static_cast<std::size_t>(std::lround((toneStart + t) * buffer.sampleRate));
    return {t, buffer.samples.at(index)};
}

struct ChimeCase {
    const char* name;
    double seconds; // lead-in, the last tone and its 50 ms release
    // The first tone, probed only while no other tone sounds yet.
    double frequency;
    double length;
    double level;
    double decayProbe;
    double eighthCycleShare; // sample at 1/8 of a cycle over the gain: sine 0.707, triangle 0.5
};

const ChimeCase CHIME_CASES[] = {
    {"chime", 1.64, 784, 1.2, 1.0, 0.15, std::sin(std::numbers::pi / 4)},
    {"success", 0.84, 523, 0.35, 0.8, 0.08, 0.5},
    {"soft", 0.56, 660, 0.5, 0.6, 0.25, std::sin(std::numbers::pi / 4)},
    {"pop", 0.18, 880, 0.12, 0.5, 0.07, 0.5},
};

TEST(SoundSynthesis, EachSoundHasItsLengthLeadInAndEnvelope) {
    const double p = 0.35; // full volume
    for (const ChimeCase& c : CHIME_CASES) {
        SCOPED_TRACE(c.name);
        const auto buffer = renderSound(c.name, RATE, 1.0);
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->sampleRate, RATE);
        EXPECT_EQ(buffer->samples.size(), static_cast<std::size_t>(std::lround(c.seconds * RATE)));

        // Nothing in the first 10 ms: the first tone starts after a short lead-in.
        const std::span lead(buffer->samples.data(), static_cast<std::size_t>(0.01 * RATE));
        EXPECT_EQ(peakOf(lead), 0.0f);

        const double toneStart = 0.01;
        const double peak = p * c.level;
        // A triangle's crest is a corner: being half a sample off it costs up to 2·f/rate.
        const bool triangle = c.eighthCycleShare < 0.6;
        const double tolerance = 0.01 + (triangle ? 2.0 * c.frequency / RATE : 0.0);
        for (double near : {0.0075, 0.015, c.decayProbe}) {
            const Probe crest = probe(*buffer, toneStart, c.frequency, near, 0.25);
            SCOPED_TRACE(near);
            const double expected = expectedGain(peak, c.length, crest.time);
            EXPECT_NEAR(crest.value, expected, expected * tolerance + 1e-6);
        }
        const Probe crest = probe(*buffer, toneStart, c.frequency, c.decayProbe, 0.25);
        const Probe eighth = probe(*buffer, toneStart, c.frequency, c.decayProbe, 0.125);
        EXPECT_NEAR(eighth.value / crest.value, c.eighthCycleShare, 0.03);

        // Overlapping tones may add up, but never beyond the sum of their peaks.
        double levels = 0;
        for (const Tone& tone : soundTones(c.name)) {
            levels += tone.level;
        }
        EXPECT_LE(peakOf(buffer->samples), p * levels);
        EXPECT_GE(peakOf(buffer->samples), 0.97 * peak);
    }
}

TEST(SoundSynthesis, ToneEndsAtTheFloorAndFallsSilentAfterItsRelease) {
    // `soft` is one 0.5 s tone from 10 ms on: at 0.51 s its gain has reached 0.0001, it keeps
    // sounding at that level for 50 ms and then stops.
    const auto buffer = renderSound("soft", RATE, 1.0);
    ASSERT_TRUE(buffer);
    const auto release = std::span<const float>(buffer->samples).subspan(std::lround(0.515 * RATE));
    EXPECT_LE(peakOf(release), 0.0001f * 1.01f);
    EXPECT_GT(peakOf(release), 0.00009f);
}

TEST(SoundSynthesis, VolumeScalesThePeakAndIsKeptWithinZeroToOne) {
    const auto full = renderSound("soft", RATE, 1.0);
    const auto half = renderSound("soft", RATE, 0.5);
    const auto above = renderSound("soft", RATE, 2.5);
    const auto none = renderSound("soft", RATE, 0.0);
    const auto negative = renderSound("soft", RATE, -1.0);
    ASSERT_TRUE(full && half && above && none && negative);

    EXPECT_NEAR(peakOf(full->samples), 0.6 * 0.35, 0.002);
    EXPECT_NEAR(peakOf(half->samples), 0.5 * peakOf(full->samples), 0.002);
    EXPECT_EQ(above->samples, full->samples);
    EXPECT_EQ(peakOf(none->samples), 0.0f);
    EXPECT_EQ(peakOf(negative->samples), 0.0f);
}

TEST(SoundSynthesis, UnknownNameRendersNothing) {
    EXPECT_FALSE(renderSound("gong", RATE, 1.0));
    EXPECT_FALSE(renderSound("", RATE, 1.0));
    EXPECT_TRUE(soundTones("Chime").empty());
}

TEST(SoundSynthesis, OtherSampleRatesKeepTheTiming) {
    const auto buffer = renderSound("chime", 44100, 1.0);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->samples.size(), 72324u); // 1.64 s
    const Probe crest = probe(*buffer, 0.01, 784, 0.015, 0.25);
    EXPECT_NEAR(crest.value, expectedGain(0.35, 1.2, crest.time), 0.005);
}

TEST(PcmBuffer, ConvertsToInterleavedChannelsAndClippedInt16) {
    const std::vector<float> mono{0.0f, 0.5f, -1.0f, 1.5f};
    EXPECT_EQ(toChannels(mono, 2), (std::vector<float>{0, 0, 0.5f, 0.5f, -1, -1, 1.5f, 1.5f}));
    EXPECT_EQ(toInt16(mono, 1), (std::vector<std::int16_t>{0, 16384, -32767, 32767}));
    EXPECT_EQ(toInt16(mono, 2).size(), 8u);
}

// A random source that replays fixed numbers.
UniformRandom replay(std::vector<double> values) {
    auto index = std::make_shared<std::size_t>(0);
    return [values = std::move(values), index] { return values[(*index)++ % values.size()]; };
}

UniformRandom seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };
}

TEST(FocusNoise, WhiteMapsEachNumberToMinusOneToOne) {
    std::vector<float> samples(4);
    fillNoise(NoiseKind::White, samples, replay({0.0, 0.25, 0.5, 0.75}));
    EXPECT_EQ(samples, (std::vector<float>{-1.0f, -0.5f, 0.0f, 0.5f}));
}

TEST(FocusNoise, PinkRunsTheFilterFromRest) {
    // Worked by hand from the filter's constants: w = 0.5 then w = -0.5.
    std::vector<float> samples(2);
    fillNoise(NoiseKind::Pink, samples, replay({0.75, 0.25}));
    EXPECT_NEAR(samples[0], 0.090595208, 1e-7);
    EXPECT_NEAR(samples[1], -0.037241546, 1e-7);
}

TEST(FocusNoise, KindFromSettingIsWhiteOnlyForWhite) {
    EXPECT_EQ(noiseKindFromSetting("white"), NoiseKind::White);
    EXPECT_EQ(noiseKindFromSetting("pink"), NoiseKind::Pink);
    EXPECT_EQ(noiseKindFromSetting("brown"), NoiseKind::Pink);
    EXPECT_EQ(noiseKindName(NoiseKind::White), "white");
    EXPECT_EQ(noiseKindName(NoiseKind::Pink), "pink");
}

TEST(FocusNoise, CrossfadeTailBlendsTheStartWithWhatFollowsTheEnd) {
    struct Case {
        std::vector<float> in;
        std::size_t fade;
        std::vector<float> out;
    };
    const Case cases[] = {
        {{1, 2, 3}, 1, {3, 2}},                // weight 0 on the first sample
        {{1, 2, 3, 4, 5, 6}, 2, {5, 4, 3, 4}}, // 1·0 + 5·1, then 2·½ + 6·½
        {{1, 2, 3}, 0, {1, 2, 3}},
        {{1, 2}, 3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crossfadeTail(c.in, c.fade), c.out);
    }
}

TEST(FocusNoise, LoopIsEightSecondsAndJoinsItsEndToItsStart) {
    for (NoiseKind kind : {NoiseKind::Pink, NoiseKind::White}) {
        SCOPED_TRACE(noiseKindName(kind));
        const MonoBuffer loop = makeNoiseLoop(kind, RATE, seeded(7));
        ASSERT_EQ(loop.samples.size(), static_cast<std::size_t>(8 * RATE));
        EXPECT_EQ(loop.sampleRate, RATE);

        // The same stream, unblended: looping must continue it without a jump, so the loop
        // starts with the sample that followed its own last one.
        std::vector<float> stream(8 * RATE + RATE / 2);
        fillNoise(kind, stream, seeded(7));
        EXPECT_EQ(loop.samples.back(), stream[8 * RATE - 1]);
        EXPECT_EQ(loop.samples.front(), stream[8 * RATE]);
        // The blend takes half a second: even halfway through it, plain after it.
        const std::size_t half = RATE / 4;
        EXPECT_FLOAT_EQ(loop.samples[half], 0.5f * stream[half] + 0.5f * stream[8 * RATE + half]);
        EXPECT_EQ(loop.samples[RATE / 2], stream[RATE / 2]);
        EXPECT_LE(peakOf(loop.samples), 1.0f);
    }
}

// Average power per frequency bin over many Hann-windowed frames (a plain DFT; slow but small).
std::vector<double> powerSpectrum(std::span<const float> samples, std::size_t size,
                                  std::size_t frames, std::size_t maxBin) {
    std::vector<double> window(size), cosTable(size), sinTable(size);
    for (std::size_t n = 0; n < size; ++n) {
        window[n] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / size);
        cosTable[n] = std::cos(2 * std::numbers::pi * n / size);
        sinTable[n] = std::sin(2 * std::numbers::pi * n / size);
    }
    std::vector<double> power(maxBin, 0.0);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* frame = samples.data() + f * size;
        for (std::size_t k = 1; k < maxBin; ++k) {
            double re = 0, im = 0;
            for (std::size_t n = 0; n < size; ++n) {
                const double x = frame[n] * window[n];
                re += x * cosTable[(k * n) % size];
                im -= x * sinTable[(k * n) % size];
            }
            power[k] += (re * re + im * im) / frames;
        }
    }
    return power;
}

// Mean power per bin in each octave [first, 2·first), [2·first, 4·first), …
std::vector<double> octaveDensities(const std::vector<double>& power, std::size_t first) {
    std::vector<double> densities;
    for (std::size_t lo = first; 2 * lo <= power.size(); lo *= 2) {
        double sum = 0;
        for (std::size_t k = lo; k < 2 * lo; ++k) {
            sum += power[k];
        }
        densities.push_back(sum / lo);
    }
    return densities;
}

TEST(FocusNoise, WhiteIsFlatAndPinkFallsThreeDecibelsPerOctave) {
    // 1024-point frames at 48 kHz: bins 8..256 span 375 Hz to 12 kHz, five octaves.
    struct Case {
        NoiseKind kind;
        double slopeDb;
    };
    for (const Case c : {Case{NoiseKind::White, 0.0}, Case{NoiseKind::Pink, -3.0}}) {
        SCOPED_TRACE(noiseKindName(c.kind));
        const MonoBuffer loop = makeNoiseLoop(c.kind, RATE, seeded(11));
        const auto densities = octaveDensities(powerSpectrum(loop.samples, 1024, 64, 256), 8);
        ASSERT_EQ(densities.size(), 5u);
        for (std::size_t i = 1; i < densities.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(10 * std::log10(densities[i] / densities[i - 1]), c.slopeDb, 1.0);
        }
    }
}

} // namespace
} // namespace gw
