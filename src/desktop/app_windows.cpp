#include "desktop/app_windows.h"

#include "core/texts.h"
#include "desktop/window_hints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

#include <utility>

namespace gw {
namespace {

constexpr QSize kMainSize{1100, 760};
constexpr QSize kMainMinimum{380, 560};
constexpr QSize kMiniSize{240, 132};
constexpr QSize kCaptureSize{560, 132};

// Right after showing it, Qt can count a window inactive for a moment though the desktop kept
// the keyboard on it; the capture window would hide at once. The desktop's answer decides.
bool holdsKeyboard(const QWindow* window) {
    const std::uint32_t focus = keyboardFocusWindow();
    return focus != 0 && focus == window->winId();
}

} // namespace

void centreOnScreen(QWindow* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->setPosition(frame.topLeft());
}

AppWindows::AppWindows(QQuickWindow* main, BuildWindow buildMini, BuildWindow buildCapture,
                       CloseToTaskbar closeToTaskbar, QObject* parent)
    : QObject(parent), main_(main), buildMini_(std::move(buildMini)),
      buildCapture_(std::move(buildCapture)), closeToTaskbar_(std::move(closeToTaskbar)) {
    main_->setTitle(QString::fromStdString(t("app.name")));
    main_->resize(kMainSize);
    main_->setMinimumSize(kMainMinimum);
    centreOnScreen(main_);
    main_->installEventFilter(this);
}

QQuickWindow* AppWindows::mini() {
    if (!mini_ && buildMini_) {
        mini_ = std::exchange(buildMini_, nullptr)();
        setUpFloating(mini_, kMiniSize.width(), kMiniSize.height(), false);
    }
    return mini_;
}

QQuickWindow* AppWindows::capture() {
    if (!capture_ && buildCapture_) {
        capture_ = std::exchange(buildCapture_, nullptr)();
        setUpFloating(capture_, kCaptureSize.width(), kCaptureSize.height(), true);
        if (capture_)
            connect(capture_, &QWindow::activeChanged, this, [this] {
                if (!capture_->isActive() && capture_->isVisible() && !holdsKeyboard(capture_))
                    Q_EMIT captureBlur();
            });
    }
    return capture_;
}

void AppWindows::setUpFloating(QQuickWindow* window, int width, int height, bool centred) {
    if (!window)
        return;
    window->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    window->resize(width, height);
    window->setMinimumSize(QSize(width, height));
    window->setMaximumSize(QSize(width, height));
    if (centred)
        centreOnScreen(window);
    window->installEventFilter(this);
}

void AppWindows::showMainWindow() {
    if (!main_)
        return;
    if (main_->windowStates() & Qt::WindowMinimized)
        main_->setWindowStates(main_->windowStates() & ~Qt::WindowMinimized);
    main_->show();
    main_->raise();
    main_->requestActivate();
}

void AppWindows::showFloating(QQuickWindow* window) {
    if (!window)
        return;
    window->show();
    window->raise();
    window->requestActivate();
}

bool AppWindows::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window)
        return false;
    if (event->type() == QEvent::Close) {
        event->ignore();
        refuseClose(window);
        return true;
    }
    // The window manager only takes state requests for mapped windows, and drops them on hide:
    // ask again at the first exposure after every show.
    if (window != main_ && event->type() == QEvent::Show)
        awaitingExposure_.insert(window);
    if (event->type() == QEvent::Expose && window->isExposed() && awaitingExposure_.remove(window))
        keepFloatingWindowOutOfTaskbar(window);
    return false;
}

void AppWindows::refuseClose(QQuickWindow* window) {
    if (window != main_) {
        window->hide();
        return;
    }
    // Hidden with no tray icon to bring it back, the program would run on out of reach; on the
    // taskbar its alarms still ring and a click brings it back. Asked on every close, as a tray
    // host can come and go.
    if ((closeToTaskbar_ && closeToTaskbar_()) || !QSystemTrayIcon::isSystemTrayAvailable())
        window->showMinimized();
    else
        window->hide();
}

} // namespace gw
