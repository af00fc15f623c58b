#pragma once

// What the store reaches the outside world through, set once per window.

#include "app/platform.h"
#include "storage/repositories.h"

namespace gw {

class SoundPlayer;

struct Services {
    Repositories* repos = nullptr;
    Platform* platform = nullptr;
    // Null where the window plays no sound (tests, no audio device).
    SoundPlayer* sounds = nullptr;
};

} // namespace gw
