/*
 * Creates the Qt sound output behind an unmangled name, so it can be looked up by string.
 */
#include "desktop/sound/sound_module.h"

#include <QtGlobal>

#include "desktop/sound/qt_audio_output.h"

extern "C" Q_DECL_EXPORT gw::AudioOutput* gladwhirlSoundOutput() {
    return new gw::QtAudioOutput();
}
