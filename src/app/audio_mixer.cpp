#include "app/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace gw {

double AudioMixer::currentTime() const {
    return static_cast<double>(frame_) / sampleRate_;
}

// Negative times count as 0, and the rest round to the nearest frame: 0.5 s at 44,100 Hz is frame
// 22,050.
std::uint64_t AudioMixer::frameAt(double seconds) const {
    return static_cast<std::uint64_t>(std::llround(std::max(0.0, seconds) * sampleRate_));
}

AudioMixer::Voice* AudioMixer::findLoop(LoopId loop) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [loop](const Voice& v) { return v.id == loop; });
    return it == voices_.end() ? nullptr : &*it;
}

void AudioMixer::playOnce(const SharedBuffer& buffer, double gain) {
    if (buffer && !buffer->samples.empty()) {
        voices_.push_back({nextId_++, buffer, false, GainEnvelope(gain)});
    }
}

LoopId AudioMixer::startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) {
    if (!buffer || buffer->samples.empty()) {
        // Ids start at 1, so 0 stands for no loop.
        return 0;
    }
    const double now = currentTime();
    GainEnvelope gain(0.0);
    gain.setValueAt(0.0, now);
    gain.linearRampTo(level, now + fadeInSeconds);
    voices_.push_back({nextId_, buffer, true, gain});
    return nextId_++;
}

void AudioMixer::glideLoop(LoopId loop, double level, double timeConstantSeconds) {
    if (Voice* voice = findLoop(loop)) {
        const double now = currentTime();
        voice->gain.cancelAndHold(now);
        voice->gain.setTargetAt(level, now, timeConstantSeconds);
    }
}

void AudioMixer::stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) {
    if (Voice* voice = findLoop(loop)) {
        const double now = currentTime();
        voice->gain.cancelAndHold(now);
        voice->gain.linearRampTo(0.0, now + fadeOutSeconds);
        // The earlier stop wins, so a second call cannot prolong a loop that is already ending.
        voice->stopFrame =
            std::min(voice->stopFrame, frameAt(now + fadeOutSeconds + stopDelaySeconds));
    }
}

bool AudioMixer::mixVoice(Voice& voice, std::span<float> out) const {
    const std::vector<float>& samples = voice.buffer->samples;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint64_t frame = frame_ + i;
        if (frame >= voice.stopFrame) {
            return false;
        }
        // The end is noticed only when another sample is wanted, so a one-shot that exactly fills
        // `out` is dropped in the next render.
        if (voice.position == samples.size()) {
            if (!voice.loops) {
                return false;
            }
            voice.position = 0;
        }
        const double t = static_cast<double>(frame) / sampleRate_;
        out[i] += static_cast<float>(samples[voice.position++] * voice.gain.valueAt(t));
    }
    return true;
}

void AudioMixer::render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::erase_if(voices_, [&](Voice& voice) { return !mixVoice(voice, out); });
    frame_ += out.size();
}

} // namespace gw
