#include "web/page_audio.h"

#include <emscripten.h>

namespace gw {
namespace {

// clang-format off
EM_JS(int, js_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
        Module.gwAudio = { context: new Context(), voices: new Map() };
    } catch (e) {
        return 0;
    }
    const wake = () => { if (Module.gwAudio.context.state === "suspended") Module.gwAudio.context.resume(); };
    for (const name of ["pointerdown", "keydown"]) window.addEventListener(name, wake, true);
    return Module.gwAudio.context.sampleRate;
});

EM_JS(void, js_audio_play, (int id, const float* samples, int count, int rate, int loop,
                            double gain, double fadeIn), {
    const audio = Module.gwAudio;
    const buffer = audio.context.createBuffer(1, count, rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const source = audio.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop !== 0;
    const level = audio.context.createGain();
    const now = audio.context.currentTime;
    if (fadeIn > 0) {
        level.gain.setValueAtTime(0, now);
        level.gain.linearRampToValueAtTime(gain, now + fadeIn);
    } else {
        level.gain.setValueAtTime(gain, now);
    }
    source.connect(level).connect(audio.context.destination);
    source.onended = () => audio.voices.delete(id);
    audio.voices.set(id, { source, level });
    source.start();
});

EM_JS(void, js_audio_glide, (int id, double level, double timeConstant), {
    const voice = Module.gwAudio.voices.get(id);
    if (!voice) return;
    const gain = voice.level.gain;
    const now = Module.gwAudio.context.currentTime;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.setTargetAtTime(level, now, Math.max(timeConstant, 0.001));
});

EM_JS(void, js_audio_stop, (int id, double fadeOut, double stopDelay), {
    const voice = Module.gwAudio.voices.get(id);
    if (!voice) return;
    const gain = voice.level.gain;
    const now = Module.gwAudio.context.currentTime;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(0, now + fadeOut);
    voice.source.stop(now + fadeOut + stopDelay);
});
// clang-format on

} // namespace

PageAudioOutput::PageAudioOutput() : sampleRate_(js_audio_open()) {}

LoopId PageAudioOutput::play(const SharedBuffer& buffer, bool loop, double gain,
                             double fadeInSeconds) {
    if (!available() || !buffer || buffer->samples.empty())
        return 0;
    const LoopId id = nextId_++;
    js_audio_play(static_cast<int>(id), buffer->samples.data(),
                  static_cast<int>(buffer->samples.size()), buffer->sampleRate, loop ? 1 : 0, gain,
                  fadeInSeconds);
    return id;
}

void PageAudioOutput::playOnce(const SharedBuffer& buffer, double gain) {
    play(buffer, false, gain, 0);
}

LoopId PageAudioOutput::startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) {
    return play(buffer, true, level, fadeInSeconds);
}

void PageAudioOutput::glideLoop(LoopId loop, double level, double timeConstantSeconds) {
    js_audio_glide(static_cast<int>(loop), level, timeConstantSeconds);
}

void PageAudioOutput::stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) {
    js_audio_stop(static_cast<int>(loop), fadeOutSeconds, stopDelaySeconds);
}

} // namespace gw
