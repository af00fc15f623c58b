#pragma once

// Plays the chimes and switches the focus noise for one window. Buffers are rendered the first
// time they are needed and kept; nothing is rendered while the output has no device.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/audio_output.h"
#include "app/focus_noise.h"
#include "core/settings.h"

namespace gw {

class SoundPlayer {
public:
    explicit SoundPlayer(AudioOutput& output, UniformRandom random = makeUniformRandom());

    // A chime as the store plays it: only when `soundsEnabled`, at `soundVolume`.
    void sound(std::string_view name, const Settings& settings);
    // Nothing for a volume of 0 or less or an unknown name; volumes above 1 play as 1.
    void playSound(std::string_view name, double volume);

    // Starts, changes or stops the noise; none fades out whatever plays.
    void setFocusNoise(std::optional<NoiseKind> kind, double volume);
    // The kind now playing, if any (a fading-out kind no longer counts).
    std::optional<NoiseKind> focusNoise() const { return playingKind_; }

private:
    SharedBuffer soundBuffer(std::string_view name);
    SharedBuffer noiseBuffer(NoiseKind kind);
    void stopNoise();

    AudioOutput& output_;
    UniformRandom random_;
    std::map<std::string, SharedBuffer, std::less<>> sounds_;
    std::map<NoiseKind, SharedBuffer> noises_;
    std::optional<NoiseKind> playingKind_;
    LoopId playingLoop_ = 0;
    double playingLevel_ = 0.0;
};

} // namespace gw
