/*
 * Builds the QML windows in one engine and drives the main one through the router and synthetic
 * key events. Each action ends in settle(), so its effects are in place before the caller
 * measures. Callers need loaded() to be true before open() or press(), which work on main_.
 */
#include "app_in_process.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QQuickStyle>

#include <cstdio>

namespace gw {
namespace {

const char* const kWindows[] = {"MainWindow.qml", "MiniWindow.qml", "CaptureWindow.qml"};
constexpr QSize kMainSize{1100, 760};

} // namespace

AppInProcess::AppInProcess(Clock now) : bridges_(startup_, std::move(now)) {
    engine_.addImportPath(QStringLiteral("qrc:/"));
    UiBridges::attach(engine_);
    for (const char* file : kWindows)
        engine_.load(QUrl(QStringLiteral("qrc:/Gladwhirl/windows/") + QLatin1String(file)));
    const auto roots = engine_.rootObjects();
    // A window that fails to load adds no root object, so main_ stays null and loaded() reports
    // false.
    if (roots.size() != 3) {
        std::fputs("a window failed to load\n", stderr);
        return;
    }
    main_ = qobject_cast<QQuickWindow*>(roots.first());
    if (main_)
        main_->resize(kMainSize);
}

AppInProcess::~AppInProcess() {
    // The store belongs to the caller, so the bridges let go of it before the members are torn
    // down.
    bridges_.follow(nullptr);
}

void AppInProcess::open(AppStore& store) {
    bridges_.follow(&store);
    startup_.set(QStringLiteral("ready"));
    main_->show();
    settle();
}

void AppInProcess::show(const QString& location) {
    bridges_.router.navigate(location);
    settle();
}

void AppInProcess::settle() {
    QCoreApplication::processEvents();
    // Without a running event loop, processEvents() leaves deleteLater() objects waiting; they are
    // destroyed here, or they would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The software renderer draws on the next update request; let it.
    QCoreApplication::processEvents();
}

void AppInProcess::collectGarbage() {
    engine_.collectGarbage();
    settle();
}

void AppInProcess::press(int key, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(main_, &event);
    }
    settle();
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   1234 kB" loses its six-character label, is trimmed and split, and
    // gives 1234.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace gw
