#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace gw::test {

// Runs the event loop until the condition holds or five seconds pass.
inline bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

} // namespace gw::test
