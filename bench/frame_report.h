// The "<label> frame at <N> ms" line (CLOCK_MONOTONIC) that bench/startup.py reads, printed by
// the baseline programs the same way Gladwhirl prints its own.
#pragma once

#include <QMetaObject>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

// Prints the line at the window's next frame, once, then runs `then` on the window's thread.
// frameSwapped comes from the render thread with the threaded loop, hence the atomic flag.
inline void reportNextFrame(QQuickWindow* window, const char* label,
                            std::function<void()> then = {}) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, label, done, then] {
            if (done->exchange(true))
                return;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "%s frame at %lld ms\n", label,
                         static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
            std::fflush(stderr);
            if (then)
                QMetaObject::invokeMethod(window, then, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}
