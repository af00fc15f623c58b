// The start-up baseline: the smallest Qt Quick program with Gladwhirl's renderer, one empty
// window. It prints the same first-frame line as the app, so bench/startup.py reads both alike.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1100; height: 760; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // frameSwapped comes from the render thread with the threaded loop; only the first counts.
    static std::atomic<bool> reported{false};
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            if (reported.exchange(true))
                return;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "first frame at %lld ms\n",
                         static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
            std::fflush(stderr);
        },
        Qt::DirectConnection);
    return app.exec();
}
