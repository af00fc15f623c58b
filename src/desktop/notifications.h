#pragma once

#include <QString>

namespace gw {

// A system notification attributed to Gladwhirl, the way the operating system shows them.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Fire and forget: where the system cannot show it, nothing is shown and nothing fails.
    virtual void show(const QString& title, const QString& body) = 0;
};

} // namespace gw
