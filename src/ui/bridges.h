#pragma once

#include "ui/appearance.h"
#include "ui/mascot_art_bridge.h"
#include "ui/texts_bridge.h"

#include <functional>

namespace gw {

class AppStore;

// The C++ objects the screens bind to, registered with the host's QML engine as singletons.
class UiBridges {
public:
    // `startup` is what the windows read the start-up state from (state, errorText, reload()).
    explicit UiBridges(QObject& startup);

    ~UiBridges();

    // Follows the store's settings (theme, motion); null when the store goes away.
    void follow(AppStore* store);

    Appearance appearance;
    TextsBridge texts;
    MascotArtBridge mascotArt;

private:
    std::function<void()> unsubscribe_;
};

} // namespace gw
