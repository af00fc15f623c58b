#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>

#include <functional>

namespace gw {

void centreOnScreen(QWindow* window);

// The three windows of the one QML engine, and the rules for closing and focus that make them
// behave like a tray application: closing never ends the program, and never leaves it without
// a window or a tray icon to come back by.
class AppWindows : public QObject {
    Q_OBJECT
public:
    // Asked on every close of the main window: minimise (true) or hide (false). Without a tray
    // host it minimises either way.
    using CloseToTaskbar = std::function<bool()>;

    AppWindows(QQuickWindow* main, QQuickWindow* mini, QQuickWindow* capture,
               CloseToTaskbar closeToTaskbar, QObject* parent = nullptr);

    QQuickWindow* main() const { return main_; }
    QQuickWindow* mini() const { return mini_; }
    QQuickWindow* capture() const { return capture_; }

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
    CloseToTaskbar closeToTaskbar_;
    QSet<QQuickWindow*> awaitingExposure_;
};

} // namespace gw
