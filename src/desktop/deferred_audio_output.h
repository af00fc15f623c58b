#pragma once

#include <QLibrary>
#include <QStringList>

#include <memory>

#include "app/audio_output.h"

namespace gw {

// Sound output from the sound module, loaded at the first sound rather than at start-up. When
// the module cannot be loaded, sound stays off (the reason logged once) and nothing else changes.
class DeferredAudioOutput final : public AudioOutput {
public:
    // `modules`: where the module may be, tried in order.
    explicit DeferredAudioOutput(QStringList modules = installedModules());
    ~DeferredAudioOutput() override = default;

    DeferredAudioOutput(const DeferredAudioOutput&) = delete;
    DeferredAudioOutput& operator=(const DeferredAudioOutput&) = delete;

    // Beside the program (a build tree), then where it is installed.
    static QStringList installedModules();

    // Whether a module gave an output (it may still have found no device).
    bool loaded() const { return loaded_ != nullptr; }

    bool available() const override { return output().available(); }
    int sampleRate() const override { return output().sampleRate(); }
    void playOnce(const SharedBuffer& buffer, double gain) override {
        output().playOnce(buffer, gain);
    }
    LoopId startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) override {
        return output().startLoop(buffer, level, fadeInSeconds);
    }
    void glideLoop(LoopId loop, double level, double timeConstantSeconds) override {
        output().glideLoop(loop, level, timeConstantSeconds);
    }
    void stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) override {
        output().stopLoop(loop, fadeOutSeconds, stopDelaySeconds);
    }

private:
    AudioOutput& output() const;
    void load() const;

    QStringList modules_;
    mutable bool tried_ = false;
    // Declared before the output so the output goes first; the module itself stays loaded, as
    // Qt Multimedia's threads may outlive it.
    mutable QLibrary library_;
    mutable std::unique_ptr<AudioOutput> loaded_;
    mutable NullAudioOutput silent_;
};

} // namespace gw
