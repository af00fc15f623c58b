/*
 * Plays chimes and noise loops by letting a Qt audio sink pull samples from a software mixer. A
 * request goes through open(), which looks up the default device on first use and builds the
 * stream if it is missing, and then calls the mixer under a lock. The sink's reads take the same
 * lock to render, so requests and rendering cannot overlap. The two streams share one device and
 * format, and a failed open clears that device, which silences both.
 */
#include "desktop/sound/qt_audio_output.h"

#include <QAudioSink>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include "app/audio_mixer.h"

namespace gw {

namespace {

Q_LOGGING_CATEGORY(lcAudio, "gladwhirl.audio", QtInfoMsg)

constexpr double kSinkBufferSeconds = 0.06;
// A stream can stay active for up to about this long after its last sound before the check
// suspends it.
constexpr int kIdleCheckMs = 3000;
constexpr int kFallbackRate = 48000;

// Mono float is what the mixer makes; the rest are what devices commonly take instead.
QAudioFormat chooseFormat(const QAudioDevice& device) {
    const QAudioFormat preferred = device.preferredFormat();
    const int rate = preferred.sampleRate() > 0 ? preferred.sampleRate() : kFallbackRate;
    const std::pair<QAudioFormat::SampleFormat, int> candidates[] = {{QAudioFormat::Float, 1},
                                                                     {QAudioFormat::Int16, 1},
                                                                     {QAudioFormat::Float, 2},
                                                                     {QAudioFormat::Int16, 2}};
    // Only sample type and channel count vary here. The rate stays the device's own, and it also
    // becomes the mixer's rate.
    for (const auto& [sampleFormat, channels] : candidates) {
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(sampleFormat);
        if (device.isFormatSupported(format)) {
            return format;
        }
    }
    // Reached when none of the four was accepted, for instance by a device that takes only
    // six-channel Int16. Its preferred format then serves if it is one of the two sample types
    // readData can write.
    const auto kind = preferred.sampleFormat();
    if (kind == QAudioFormat::Float || kind == QAudioFormat::Int16) {
        return preferred;
    }
    // A default-built format is invalid, which is what available() tests for.
    return {};
}

// What the sink reads from: an endless stream of the mixer's output in the sink's format.
class MixerDevice final : public QIODevice {
public:
    explicit MixerDevice(const QAudioFormat& format)
        : mixer_(format.sampleRate()), format_(format) {
        open(QIODevice::ReadOnly);
    }

    // The one way to the mixer. The plain auto return drops references, so a result is copied out
    // while the lock is still held.
    template <typename F> auto with(F&& f) {
        const std::lock_guard lock(mutex_);
        return f(mixer_);
    }

    bool isSequential() const override { return true; }
    // A huge figure, so the source never looks as if it had run dry. The sum is made in 64 bits
    // and cannot overflow an int.
    qint64 bytesAvailable() const override {
        return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Only whole frames are written: stereo Int16 has 4-byte frames, so a request for 1026
        // bytes gives 256 frames and returns 1024.
        const qint64 frameBytes = format_.bytesPerFrame();
        const auto frames = static_cast<std::size_t>(frameBytes > 0 ? maxSize / frameBytes : 0);
        if (frames == 0) {
            return 0;
        }
        mono_.resize(frames);
        // The lock covers the rendering alone. mono_ is used nowhere but in this method, so the
        // conversion below can run without holding up requests.
        with([this](AudioMixer& mixer) { mixer.render(mono_); });
        const int channels = format_.channelCount();
        if (format_.sampleFormat() == QAudioFormat::Float) {
            const auto out = toChannels(mono_, channels);
            std::memcpy(data, out.data(), out.size() * sizeof(float));
        } else {
            const auto out = toInt16(mono_, channels);
            std::memcpy(data, out.data(), out.size() * sizeof(std::int16_t));
        }
        return static_cast<qint64>(frames) * frameBytes;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::mutex mutex_;
    AudioMixer mixer_;
    QAudioFormat format_;
    std::vector<float> mono_;
};

} // namespace

// One sink and its mixer. The sink is suspended while nothing plays, so an idle stream costs
// nothing, and resumed by the next request.
class QtAudioOutput::Stream {
public:
    Stream(const QAudioDevice& device, const QAudioFormat& format)
        : source_(format), sink_(device, format) {
        // The duration is in microseconds: 60000 at 48000 Hz mono float is 2880 frames, or 11520
        // bytes. The size must be set before start(), which fixes it.
        sink_.setBufferSize(static_cast<qsizetype>(
            format.bytesForDuration(static_cast<qint64>(kSinkBufferSeconds * 1'000'000))));
        sink_.start(&source_);
        idleCheck_.setInterval(kIdleCheckMs);
        QObject::connect(&idleCheck_, &QTimer::timeout, &idleCheck_, [this] { suspendWhenIdle(); });
        idleCheck_.start();
    }

    // Stops the pulling while the source and its mixer are still whole.
    ~Stream() { sink_.stop(); }

    bool failed() const {
        return sink_.error() == QAudio::OpenError || sink_.error() == QAudio::FatalError;
    }

    // A request of either kind, even a stop, wakes a suspended sink; the idle check suspends it
    // again if the mixer has nothing to play.
    template <typename F> auto run(F&& f) {
        if (sink_.state() == QAudio::SuspendedState) {
            sink_.resume();
        }
        return source_.with(std::forward<F>(f));
    }

private:
    void suspendWhenIdle() {
        // The lock is released before the suspend, so requests must come from the thread that owns
        // this timer; otherwise a sound could start in between.
        const bool idle = source_.with([](AudioMixer& mixer) { return mixer.idle(); });
        if (idle && sink_.state() == QAudio::ActiveState) {
            sink_.suspend();
        }
    }

    // Declared before the sink, so that it outlives it.
    MixerDevice source_;
    QAudioSink sink_;
    QTimer idleCheck_;
};

QtAudioOutput::QtAudioOutput() = default;

// Looking for a device talks to the sound server, which start-up should not wait for; the first
// sound pays for it instead.
void QtAudioOutput::probe() const {
    if (probed_) {
        return;
    }
    // Set before the lookup, so the answer is final even when no device was found.
    probed_ = true;
    device_ = QMediaDevices::defaultAudioOutput();
    if (device_.isNull()) {
        qCDebug(lcAudio) << "no audio output device: sounds stay silent";
        return;
    }
    format_ = chooseFormat(device_);
    if (!format_.isValid()) {
        qCWarning(lcAudio) << "audio device" << device_.description()
                           << "takes no float or 16-bit format: sounds stay silent";
    }
}

// Defined here because destroying the unique_ptr members needs the full Stream type, which the
// header only declares.
QtAudioOutput::~QtAudioOutput() = default;

bool QtAudioOutput::available() const {
    probe();
    return !device_.isNull() && format_.isValid();
}

int QtAudioOutput::sampleRate() const {
    return available() ? format_.sampleRate() : 0;
}

QtAudioOutput::Stream* QtAudioOutput::open(std::unique_ptr<Stream>& stream) {
    if (!available()) {
        return nullptr;
    }
    if (!stream) {
        stream = std::make_unique<Stream>(device_, format_);
        if (stream->failed()) {
            // Give up on the device for good rather than fail again on every chime.
            qCWarning(lcAudio) << "cannot open audio device" << device_.description()
                               << ": sounds stay silent";
            // With a null device available() stays false, and probed_ stays true, so no new lookup
            // happens. The stream argument refers to one of the two members reset here, so it is
            // empty afterwards.
            device_ = QAudioDevice();
            chimes_.reset();
            noise_.reset();
            return nullptr;
        }
    }
    return stream.get();
}

QtAudioOutput::Stream* QtAudioOutput::chimes() {
    return open(chimes_);
}

QtAudioOutput::Stream* QtAudioOutput::noise() {
    return open(noise_);
}

void QtAudioOutput::playOnce(const SharedBuffer& buffer, double gain) {
    if (Stream* stream = chimes()) {
        stream->run([&](AudioMixer& mixer) { mixer.playOnce(buffer, gain); });
    }
}

LoopId QtAudioOutput::startLoop(const SharedBuffer& buffer, double level, double fadeInSeconds) {
    Stream* stream = noise();
    if (!stream) {
        // Zero stands for no loop.
        return 0;
    }
    return stream->run(
        [&](AudioMixer& mixer) { return mixer.startLoop(buffer, level, fadeInSeconds); });
}

void QtAudioOutput::glideLoop(LoopId loop, double level, double timeConstantSeconds) {
    if (Stream* stream = noise()) {
        stream->run([&](AudioMixer& mixer) { mixer.glideLoop(loop, level, timeConstantSeconds); });
    }
}

void QtAudioOutput::stopLoop(LoopId loop, double fadeOutSeconds, double stopDelaySeconds) {
    if (Stream* stream = noise()) {
        stream->run(
            [&](AudioMixer& mixer) { mixer.stopLoop(loop, fadeOutSeconds, stopDelaySeconds); });
    }
}

} // namespace gw
