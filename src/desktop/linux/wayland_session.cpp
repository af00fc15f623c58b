#include "desktop/linux/wayland_session.h"

#include <QByteArray>
#include <QtGlobal>

namespace gw {

bool isWaylandSession(std::string_view waylandDisplay, std::string_view sessionType) {
    return !waylandDisplay.empty() || sessionType == "wayland";
}

bool isWaylandSession() {
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    return isWaylandSession(std::string_view(display.constData(), display.size()),
                            std::string_view(session.constData(), session.size()));
}

} // namespace gw
