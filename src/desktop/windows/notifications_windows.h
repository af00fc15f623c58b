#pragma once

#include "desktop/notifications.h"

namespace gw {

class Tray;

// Notifications on Windows as the tray icon's balloon, which Windows shows as a notification
// from the program that owns the icon.
class TrayBalloonNotifications : public Notifications {
public:
    explicit TrayBalloonNotifications(Tray& tray) : tray_(tray) {}

    void show(const QString& title, const QString& body) override;

private:
    Tray& tray_;
};

} // namespace gw
