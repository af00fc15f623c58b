#include "desktop/windows/notifications_windows.h"

#include "desktop/tray.h"

namespace gw {

void TrayBalloonNotifications::show(const QString& title, const QString& body) {
    tray_.showMessage(title, body);
}

} // namespace gw
