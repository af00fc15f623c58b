#pragma once

// The one entry of the sound module: a new output on the default device, owned by the caller.
// The module is loaded at the first sound, so Qt Multimedia and the audio system's libraries
// cost nothing at start-up.

namespace gw {
class AudioOutput;
}

#define GW_SOUND_MODULE_ENTRY "gladwhirlSoundOutput"

extern "C" gw::AudioOutput* gladwhirlSoundOutput();
