// The start-up baseline: the smallest Qt Quick program with Gladwhirl's renderer, one empty
// window. It prints the same first-frame line as the app, so bench/startup.py reads both alike.
#include "frame_report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1100; height: 760; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    reportNextFrame(window, "first");
    return app.exec();
}
