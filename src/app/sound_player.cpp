#include "app/sound_player.h"

#include "app/sound_synthesis.h"

namespace gw {

SoundPlayer::SoundPlayer(AudioOutput& output, UniformRandom random)
    : output_(output), random_(std::move(random)) {}

void SoundPlayer::sound(std::string_view name, const Settings& settings) {
    if (settings.soundsEnabled) {
        playSound(name, settings.soundVolume);
    }
}

void SoundPlayer::playSound(std::string_view name, double volume) {
    const double peak = chimePeak(volume);
    if (peak <= 0 || !output_.available()) {
        return;
    }
    if (SharedBuffer buffer = soundBuffer(name)) {
        // Rendered at full volume once; the envelope scales with the peak, so a gain is enough.
        output_.playOnce(buffer, peak / chimePeak(1.0));
    }
}

SharedBuffer SoundPlayer::soundBuffer(std::string_view name) {
    const int rate = output_.sampleRate();
    auto it = sounds_.find(name);
    if (it != sounds_.end() && it->second->sampleRate == rate) {
        return it->second;
    }
    auto rendered = renderSound(name, rate, 1.0);
    if (!rendered) {
        return nullptr;
    }
    auto buffer = std::make_shared<const MonoBuffer>(std::move(*rendered));
    sounds_.insert_or_assign(std::string(name), buffer);
    return buffer;
}

SharedBuffer SoundPlayer::noiseBuffer(NoiseKind kind) {
    const int rate = output_.sampleRate();
    SharedBuffer& cached = noises_[kind];
    if (!cached || cached->sampleRate != rate) {
        cached = std::make_shared<const MonoBuffer>(makeNoiseLoop(kind, rate, random_));
    }
    return cached;
}

void SoundPlayer::stopNoise() {
    if (playingKind_) {
        output_.stopLoop(playingLoop_, NOISE_FADE_OUT_SECONDS, NOISE_STOP_DELAY_SECONDS);
        playingKind_.reset();
        playingLoop_ = 0;
    }
}

void SoundPlayer::setFocusNoise(std::optional<NoiseKind> kind, double volume) {
    // Silence needs no device: asking for one would wake the sound server every second.
    if (!kind) {
        stopNoise();
        return;
    }
    if (!output_.available()) {
        return;
    }
    const double level = noiseLevel(volume);
    if (playingKind_ == kind) {
        // The sync layer repeats the same request every second; only a new level may glide,
        // or each repeat would cut the fade-in short.
        if (level != playingLevel_) {
            output_.glideLoop(playingLoop_, level, NOISE_GLIDE_SECONDS);
            playingLevel_ = level;
        }
        return;
    }
    stopNoise();
    playingLoop_ = output_.startLoop(noiseBuffer(*kind), level, NOISE_FADE_IN_SECONDS);
    playingKind_ = kind;
    playingLevel_ = level;
}

} // namespace gw
