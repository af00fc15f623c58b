#pragma once

// Sound through Qt Multimedia. Chimes and focus noise each get their own output stream, opened
// the first time that kind of sound is asked for, so a long noise fade never delays a chime.
// Each stream pulls its samples from a software mixer. On a machine with no audio device
// nothing is opened and every request is quietly ignored.

#include <QAudioDevice>
#include <QAudioFormat>

#include <memory>

#include "app/audio_output.h"

namespace gw {

class QtAudioOutput final : public AudioOutput {
public:
    // Reads the default output device; needs a running Qt application.
    QtAudioOutput();
    ~QtAudioOutput() override;

    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    bool available() const override;
    int sampleRate() const override;
    void playOnce(const SharedBuffer& buffer, double gain) override;
    LoopId startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) override;
    void glideLoop(LoopId loop, double level, double timeConstantSeconds) override;
    void stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) override;

private:
    class Stream;

    Stream* chimes();
    Stream* noise();
    Stream* open(std::unique_ptr<Stream>& stream);

    void probe() const;

    mutable bool probed_ = false;
    mutable QAudioDevice device_;
    mutable QAudioFormat format_;
    std::unique_ptr<Stream> chimes_;
    std::unique_ptr<Stream> noise_;
};

} // namespace gw
