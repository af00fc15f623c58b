#pragma once

#include "ui/actions/action_failures.h"
#include "ui/appearance.h"
#include "ui/drawn/drawn_geometry.h"
#include "ui/mascot_art_bridge.h"
#include "ui/shell/organise_state.h"
#include "ui/shell/router.h"
#include "ui/shell/shell_key_filter.h"
#include "ui/shell/shell_model.h"
#include "ui/texts_bridge.h"

#include <functional>

class QQmlEngine;

namespace gw {

class AppStore;

// The C++ objects the screens bind to, registered with the host's QML engine as singletons.
class UiBridges {
public:
    // `startup` is what the windows read the start-up state from (state, errorText, reload()).
    explicit UiBridges(QObject& startup);

    ~UiBridges();

    // What an engine needs besides the singletons: the icon and shadow image providers.
    static void attach(QQmlEngine& engine);

    // Follows the store (theme and motion settings, the shell); null when the store goes away.
    void follow(AppStore* store);

    Appearance appearance;
    TextsBridge texts;
    MascotArtBridge mascotArt;
    DrawnGeometry drawnGeometry;
    ActionFailures failures;
    ShellModel shell{failures};
    Router router;
    OrganiseState organise{OrganiseState::defaultFilePath(), router};
    ShellKeyFilter shellKeys{router, shell};

private:
    std::function<void()> unsubscribe_;
};

} // namespace gw
