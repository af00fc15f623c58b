#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/audio_mixer.h"
#include "app/sound_player.h"
#include "app/sound_synthesis.h"

namespace gw {
namespace {

constexpr int RATE = 8000;

// Remembers every request instead of sounding it.
class RecordingOutput final : public AudioOutput {
public:
    // One request, with seconds holding whichever time the method takes: fade-in, time constant or
    // fade-out. Calls are built by position, so reordering these fields would silently shift
    // values between them.
    struct Call {
        std::string op;
        SharedBuffer buffer;
        LoopId loop = 0;
        double level = 0;
        double seconds = 0;
        double delay = 0;
    };
    // Clearing this makes available() false and sampleRate() 0 together, as for a machine with no
    // sound device.
    bool device = true;
    std::vector<Call> calls;

    bool available() const override { return device; }
    int sampleRate() const override { return device ? RATE : 0; }
    void playOnce(const SharedBuffer& buffer, double gain) override {
        calls.push_back({"playOnce", buffer, 0, gain});
    }
    LoopId startLoop(const SharedBuffer& buffer, double level, double fadeIn) override {
        calls.push_back({"startLoop", buffer, ++lastLoop_, level, fadeIn});
        return lastLoop_;
    }
    void glideLoop(LoopId loop, double level, double timeConstant) override {
        calls.push_back({"glideLoop", nullptr, loop, level, timeConstant});
    }
    void stopLoop(LoopId loop, double fadeOut, double delay) override {
        calls.push_back({"stopLoop", nullptr, loop, 0, fadeOut, delay});
    }

private:
    // Incremented before use, so ids start at 1 and are not reused; 0 marks a playOnce call, which
    // has no loop.
    LoopId lastLoop_ = 0;
};

Settings soundSettings(bool enabled, double volume) {
    Settings s;
    s.soundsEnabled = enabled;
    s.soundVolume = volume;
    return s;
}

TEST(SoundPlayer, ChimesFollowTheSoundsSwitchAndVolume) {
    struct Case {
        const char* what;
        const char* name;
        bool enabled;
        double volume;
        std::optional<double> gain; // none: nothing reaches the output
    };
    const Case cases[] = {
        {"on at half volume", "chime", true, 0.5, 0.5},
        {"volume above 1 plays as 1", "success", true, 1.7, 1.0},
        {"sounds off", "chime", false, 1.0, std::nullopt},
        {"volume 0", "pop", true, 0.0, std::nullopt},
        {"negative volume", "soft", true, -0.2, std::nullopt},
        {"unknown name", "gong", true, 1.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingOutput output;
        SoundPlayer player(output);
        player.sound(c.name, soundSettings(c.enabled, c.volume));
        if (!c.gain) {
            EXPECT_TRUE(output.calls.empty());
            continue;
        }
        ASSERT_EQ(output.calls.size(), 1u);
        EXPECT_EQ(output.calls[0].op, "playOnce");
        EXPECT_DOUBLE_EQ(output.calls[0].level, *c.gain);
        // The buffer is the full-volume rendering at the output's rate.
        EXPECT_EQ(output.calls[0].buffer->sampleRate, RATE);
        // Rendered at volume 1.0 even in the half-volume case: the setting travels only in the
        // gain, so one buffer can serve every volume.
        EXPECT_EQ(output.calls[0].buffer->samples, renderSound(c.name, RATE, 1.0)->samples);
    }
}

TEST(SoundPlayer, RendersEachSoundOnce) {
    RecordingOutput output;
    SoundPlayer player(output);
    player.playSound("chime", 1.0);
    player.playSound("success", 1.0);
    player.playSound("chime", 0.3);
    ASSERT_EQ(output.calls.size(), 3u);
    // Compares the shared pointers, not the samples, so it passes only if the second chime reuses
    // the very same buffer despite its different volume.
    EXPECT_EQ(output.calls[0].buffer, output.calls[2].buffer);
    EXPECT_NE(output.calls[0].buffer, output.calls[1].buffer);
}

TEST(SoundPlayer, NoDeviceMeansNothingAtAll) {
    RecordingOutput output;
    output.device = false;
    SoundPlayer player(output);
    player.playSound("chime", 1.0);
    player.setFocusNoise(NoiseKind::Pink, 0.4);
    player.setFocusNoise(std::nullopt, 0.4);
    EXPECT_TRUE(output.calls.empty());
    // A request refused for lack of a device must not be remembered as playing.
    EXPECT_FALSE(player.focusNoise());

    NullAudioOutput null;
    SoundPlayer quiet(null);
    quiet.sound("chime", soundSettings(true, 1.0));
    quiet.setFocusNoise(NoiseKind::White, 1.0);
    EXPECT_FALSE(quiet.focusNoise());
}

TEST(SoundPlayer, FocusNoiseStartsGlidesSwitchesAndStops) {
    RecordingOutput output;
    SoundPlayer player(output);

    player.setFocusNoise(std::nullopt, 0.4); // nothing playing: nothing to stop
    EXPECT_TRUE(output.calls.empty());

    player.setFocusNoise(NoiseKind::Pink, 0.4);
    player.setFocusNoise(NoiseKind::Pink, 0.4); // the sync layer repeats itself every second
    player.setFocusNoise(NoiseKind::Pink, 0.8);
    EXPECT_EQ(player.focusNoise(), NoiseKind::Pink);
    player.setFocusNoise(NoiseKind::White, 3.0);
    EXPECT_EQ(player.focusNoise(), NoiseKind::White);
    player.setFocusNoise(std::nullopt, 0.8);
    EXPECT_FALSE(player.focusNoise());
    player.setFocusNoise(std::nullopt, 0.8);
    player.setFocusNoise(NoiseKind::Pink, 0.4); // brought back, e.g. after extending at the bell

    const auto& calls = output.calls;
    // Eight requests give six calls: the leading stop, the repeated Pink at 0.4 and the second
    // stop add nothing, while the switch to White adds two.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "startLoop");
    EXPECT_DOUBLE_EQ(calls[0].level, 0.4 * 0.35);
    EXPECT_DOUBLE_EQ(calls[0].seconds, 2.0);
    EXPECT_EQ(calls[0].buffer->samples.size(), 8u * RATE);

    EXPECT_EQ(calls[1].op, "glideLoop");
    EXPECT_EQ(calls[1].loop, calls[0].loop);
    EXPECT_DOUBLE_EQ(calls[1].level, 0.8 * 0.35);
    EXPECT_DOUBLE_EQ(calls[1].seconds, 0.2);

    // Switching kinds fades the old one out while the new one fades in.
    EXPECT_EQ(calls[2].op, "stopLoop");
    EXPECT_EQ(calls[2].loop, calls[0].loop);
    EXPECT_DOUBLE_EQ(calls[2].seconds, 0.8);
    EXPECT_DOUBLE_EQ(calls[2].delay, 0.05);
    EXPECT_EQ(calls[3].op, "startLoop");
    // The requested volume 3.0 is held to 1, so the level is 1 × 0.35 and not 1.05.
    EXPECT_DOUBLE_EQ(calls[3].level, 0.35);
    EXPECT_NE(calls[3].buffer, calls[0].buffer);

    EXPECT_EQ(calls[4].op, "stopLoop");
    EXPECT_EQ(calls[4].loop, calls[3].loop);

    // Each kind's buffer is made once and kept.
    EXPECT_EQ(calls[5].op, "startLoop");
    EXPECT_EQ(calls[5].buffer, calls[0].buffer);
    // The samples are reused but the loop is a new one: the id that was stopped earlier does not
    // come back to life.
    EXPECT_NE(calls[5].loop, calls[0].loop);
}

// A loop of constant samples makes the rendered output equal to the gain itself.
SharedBuffer constant(float value, std::size_t size) {
    return std::make_shared<const MonoBuffer>(MonoBuffer{RATE, std::vector<float>(size, value)});
}

std::vector<float> renderSeconds(AudioMixer& mixer, double seconds) {
    // Rounding, not truncating, keeps a product that lands just under a whole number from losing a
    // sample.
    std::vector<float> out(static_cast<std::size_t>(std::lround(seconds * RATE)));
    mixer.render(out);
    return out;
}

// The sample `seconds` into a stretch rendered from the mixer.
float at(const std::vector<float>& out, double seconds) {
    // A time equal to the stretch's length is one past its end, and at() then throws instead of
    // reading stray memory.
    return out.at(static_cast<std::size_t>(std::lround(seconds * RATE)));
}

TEST(AudioMixer, LoopFadesInLinearlyThenGlidesThenFadesOutAndEnds) {
    AudioMixer mixer(RATE);
    const LoopId loop = mixer.startLoop(constant(1.0f, 100), 0.5, 2.0);

    const auto fadeIn = renderSeconds(mixer, 3.0);
    EXPECT_NEAR(at(fadeIn, 0.0), 0.0, 1e-6);
    // Halfway through the 2 s fade the gain is half the target: 0.5 × 1 / 2 = 0.25.
    EXPECT_NEAR(at(fadeIn, 1.0), 0.25, 1e-4);
    EXPECT_NEAR(at(fadeIn, 2.5), 0.5, 1e-6);

    mixer.glideLoop(loop, 0.1, 0.2);
    const auto glide = renderSeconds(mixer, 2.0);
    // After one time constant the distance to the target has shrunk from 0.4 to 0.4/e, so the gain
    // is about 0.247.
    EXPECT_NEAR(at(glide, 0.2), 0.1 + 0.4 * std::exp(-1.0), 1e-4);
    EXPECT_NEAR(at(glide, 1.9), 0.1, 1e-3);

    mixer.stopLoop(loop, 0.8, 0.05);
    const auto fadeOut = renderSeconds(mixer, 1.0);
    // Half of 0.1 after half of the 0.8 s shows that the fade begins at the call. Had the 0.05 s
    // delay come first, the gain here would be about 0.056, outside the tolerance.
    EXPECT_NEAR(at(fadeOut, 0.4), 0.05, 1e-3);
    EXPECT_NEAR(at(fadeOut, 0.8), 0.0, 1e-6);
    EXPECT_EQ(at(fadeOut, 0.9), 0.0f);
    EXPECT_TRUE(mixer.idle());
}

TEST(AudioMixer, VolumeChangeDuringFadeInGlidesFromWhereTheGainIs) {
    AudioMixer mixer(RATE);
    const LoopId loop = mixer.startLoop(constant(1.0f, 100), 0.4, 2.0);
    renderSeconds(mixer, 1.0); // halfway: 0.2
    mixer.glideLoop(loop, 0.3, 0.2);
    const auto out = renderSeconds(mixer, 2.0);
    // The first sample continues from the 0.2 reached so far; jumping to the old target 0.4 or the
    // new one 0.3 would be heard as a click.
    EXPECT_NEAR(at(out, 0.0), 0.2, 1e-3);
    EXPECT_NEAR(at(out, 1.9), 0.3, 1e-3);
}

TEST(AudioMixer, OneShotsMixWithLoopsAndEndWithTheirBuffer) {
    AudioMixer mixer(RATE);
    mixer.startLoop(constant(1.0f, 10), 0.5, 0.0);
    auto sound = std::make_shared<const MonoBuffer>(MonoBuffer{RATE, {1.0f, 2.0f, 3.0f}});
    mixer.playOnce(sound, 0.5);
    EXPECT_EQ(mixer.voiceCount(), 2u);

    std::vector<float> out(5);
    mixer.render(out);
    // The loop gives a steady 0.5 and the one-shot adds 0.5, 1.0 and 1.5 before it runs out. These
    // values are exact in binary, so plain equality works.
    EXPECT_EQ(out, (std::vector<float>{1.0f, 1.5f, 2.0f, 0.5f, 0.5f}));
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixer, LoopWrapsAroundItsBuffer) {
    AudioMixer mixer(RATE);
    auto ramp = std::make_shared<const MonoBuffer>(MonoBuffer{RATE, {1.0f, 2.0f, 3.0f}});
    mixer.startLoop(ramp, 1.0, 0.0);
    std::vector<float> out(7);
    mixer.render(out);
    // Seven samples from a buffer of three cross the seam twice, which would expose a repeated or
    // skipped sample there.
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 1, 2, 3, 1}));
}

TEST(SoundPlayer, SwitchingKindsOnAMixerCrossfadesTwoLoops) {
    AudioMixer mixer(RATE);
    SoundPlayer player(mixer);
    player.setFocusNoise(NoiseKind::Pink, 1.0);
    renderSeconds(mixer, 3.0);
    player.setFocusNoise(NoiseKind::White, 1.0);
    renderSeconds(mixer, 0.5);
    // Half a second into the switch the Pink loop is still within its 0.8 s fade-out, so both
    // voices count; after a full second only White is left.
    EXPECT_EQ(mixer.voiceCount(), 2u);
    renderSeconds(mixer, 0.5);
    EXPECT_EQ(mixer.voiceCount(), 1u);

    player.setFocusNoise(std::nullopt, 1.0);
    // White has had just 1 s of its 2 s fade-in, so this also covers stopping a loop whose gain is
    // still rising.
    const auto tail = renderSeconds(mixer, 1.0);
    EXPECT_TRUE(mixer.idle());
    EXPECT_EQ(at(tail, 0.9), 0.0f);
}

} // namespace
} // namespace gw
