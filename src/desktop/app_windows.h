#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>

#include <functional>

namespace gw {

void centreOnScreen(QWindow* window);

// The three windows, and the rules for closing and focus that make them behave like a tray
// application: closing never ends the program, and never leaves it without a window or a tray
// icon to come back by. The mini timer and the capture window are built at their first use:
// many days never need them, and every start-up should not pay for them.
class AppWindows : public QObject {
    Q_OBJECT
public:
    // Asked on every close of the main window: minimise (true) or hide (false). Without a tray
    // host it minimises either way.
    using CloseToTaskbar = std::function<bool()>;
    // Builds a small window; null when it cannot be built.
    using BuildWindow = std::function<QQuickWindow*()>;

    AppWindows(QQuickWindow* main, BuildWindow buildMini, BuildWindow buildCapture,
               CloseToTaskbar closeToTaskbar, QObject* parent = nullptr);

    QQuickWindow* main() const { return main_; }
    QQuickWindow* mini();
    QQuickWindow* capture();

    // Out of the minimised state, shown, focused — in that order.
    void showMainWindow();
    void showFloating(QQuickWindow* window);

Q_SIGNALS:
    // The capture window lost the focus; its page hides itself on this.
    void captureBlur();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpFloating(QQuickWindow* window, int width, int height, bool centred);
    void refuseClose(QQuickWindow* window);

    QPointer<QQuickWindow> main_;
    QPointer<QQuickWindow> mini_;
    QPointer<QQuickWindow> capture_;
    BuildWindow buildMini_;
    BuildWindow buildCapture_;
    CloseToTaskbar closeToTaskbar_;
    QSet<QQuickWindow*> awaitingExposure_;
};

} // namespace gw
