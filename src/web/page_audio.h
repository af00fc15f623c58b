#pragma once

#include "app/audio_output.h"

namespace gw {

// Sound through the page's own audio graph: each buffer becomes a source with a gain of its
// own, and the fades are the graph's own ramps. A page nobody has touched yet may not play:
// browsers hold sound back until the first click or key press, and the first one lets it out.
class PageAudioOutput final : public AudioOutput {
public:
    PageAudioOutput();

    bool available() const override { return sampleRate_ > 0; }
    int sampleRate() const override { return sampleRate_; }
    void playOnce(const SharedBuffer& buffer, double gain) override;
    LoopId startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) override;
    void glideLoop(LoopId loop, double level, double timeConstantSeconds) override;
    void stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) override;

private:
    LoopId play(const SharedBuffer& buffer, bool loop, double gain, double fadeInSeconds);

    int sampleRate_ = 0;
    LoopId nextId_ = 1;
};

} // namespace gw
