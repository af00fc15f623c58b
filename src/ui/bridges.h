#pragma once

#include "ui/appearance.h"
#include "ui/mascot_art_bridge.h"
#include "ui/texts_bridge.h"

namespace gw {

class Host;

// The C++ objects the screens bind to, registered with the host's QML engine as singletons.
class UiBridges {
public:
    explicit UiBridges(Host& host);

    Appearance appearance;
    TextsBridge texts;
    MascotArtBridge mascotArt;
};

} // namespace gw
