#include "desktop/deferred_audio_output.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "desktop/sound/sound_module.h"

namespace gw {

Q_LOGGING_CATEGORY(lcSoundModule, "gladwhirl.sound")

namespace {
const char* const kModuleName = GW_SOUND_MODULE_FILE;
} // namespace

DeferredAudioOutput::DeferredAudioOutput(QStringList modules) : modules_(std::move(modules)) {}

QStringList DeferredAudioOutput::installedModules() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QLatin1Char('/') + QLatin1String(kModuleName),
            here + QStringLiteral("/" GW_SOUND_MODULE_DIR "/") + QLatin1String(kModuleName)};
}

AudioOutput& DeferredAudioOutput::output() const {
    if (!tried_)
        load();
    return loaded_ ? *loaded_ : static_cast<AudioOutput&>(silent_);
}

void DeferredAudioOutput::load() const {
    // Set before the attempt, so a failed load is not repeated at every sound.
    tried_ = true;
    QStringList reasons;
    for (const QString& path : modules_) {
        library_.setFileName(path);
        using Entry = AudioOutput* (*)();
        // resolve() loads the library itself, so a missing file and a missing entry point both
        // give null.
        if (auto entry = reinterpret_cast<Entry>(library_.resolve(GW_SOUND_MODULE_ENTRY))) {
            loaded_.reset(entry());
            return;
        }
        reasons << library_.errorString();
    }
    qCWarning(lcSoundModule, "sound stays off: %s", qPrintable(reasons.join(QStringLiteral("; "))));
}

} // namespace gw
