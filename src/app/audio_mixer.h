#pragma once

// A software mixer that is itself an AudioOutput: it keeps the playing voices and, when asked,
// renders the next stretch of their sum. Its clock is the number of samples rendered so far,
// so gain changes apply from the next sample to be rendered. A device pulls from it; tests render
// from it directly. Not thread-safe: the owner serialises access.

#include <span>
#include <vector>

#include "app/audio_output.h"
#include "app/gain_envelope.h"

namespace gw {

class AudioMixer final : public AudioOutput {
public:
    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    bool available() const override { return sampleRate_ > 0; }
    int sampleRate() const override { return sampleRate_; }
    void playOnce(const SharedBuffer& buffer, double gain) override;
    LoopId startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) override;
    void glideLoop(LoopId loop, double level, double timeConstantSeconds) override;
    void stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) override;

    double currentTime() const;
    bool idle() const { return voices_.empty(); }
    std::size_t voiceCount() const { return voices_.size(); }

    // Overwrites `out` with the next samples and drops the voices that ended.
    void render(std::span<float> out);

private:
    struct Voice {
        LoopId id;
        SharedBuffer buffer;
        bool loops;
        GainEnvelope gain;
        std::size_t position = 0;
        std::uint64_t stopFrame = UINT64_MAX;
    };

    Voice* findLoop(LoopId loop);
    std::uint64_t frameAt(double seconds) const;
    bool mixVoice(Voice& voice, std::span<float> out) const;

    int sampleRate_;
    std::uint64_t frame_ = 0;
    LoopId nextId_ = 1;
    std::vector<Voice> voices_;
};

} // namespace gw
