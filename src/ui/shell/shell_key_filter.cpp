#include "ui/shell/shell_key_filter.h"

#include "ui/shell/focus_target.h"
#include "ui/shell/navigation_items.h"
#include "ui/shell/router.h"
#include "ui/shell/shell_model.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace gw {

ShellKeyFilter::ShellKeyFilter(Router& router, ShellModel& shell, QObject* parent)
    : QObject(parent), router_(router), shell_(shell) {
    clock_.start();
    connect(&keeper_, &FocusKeeper::controlWent, this,
            [this] { burst_.controlWent(clock_.elapsed()); });
    connect(&keeper_, &FocusKeeper::focusPlaced, this, [this] { burst_.focusPlaced(); });
}

void ShellKeyFilter::attach(QObject* window, QQuickItem* screens) {
    window_ = qobject_cast<QWindow*>(window);
    burst_.interrupt();
    dropped_.clear();
    keeper_.setWindow(qobject_cast<QQuickWindow*>(window_));
    keeper_.setScreens(screens);
    // On the application rather than the window, so that it comes before the filters a screen
    // puts on the window for its own keys.
    if (window_)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ShellKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!window_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == window_ && handlePress(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return watched == window_ && !key->isAutoRepeat() && dropped_.remove(key->key());
    }
    case QEvent::ShortcutOverride:
        // Sent to the focused item before a screen's Shortcut may run; taking it keeps the
        // shortcut back, and the press itself then comes here.
        if (QGuiApplication::focusWindow() == window_ &&
            dropsTyping(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (watched == window_)
            burst_.interrupt();
        return false;
    default:
        return false;
    }
}

bool ShellKeyFilter::dropsTyping(const QKeyEvent& key) {
    const auto* window = qobject_cast<QQuickWindow*>(window_);
    const TargetKind target = targetKindOf(window ? window->activeFocusItem() : nullptr);
    return burst_.drops(typedKey(key), target, clock_.elapsed());
}

bool ShellKeyFilter::handlePress(const QKeyEvent& key) {
    if (dropsTyping(key)) {
        if (!key.isAutoRepeat())
            dropped_.insert(key.key());
        return true;
    }
    if (modalDialogOpen(qobject_cast<QQuickWindow*>(window_)))
        return false;
    return runShortcut(typedKey(key));
}

bool ShellKeyFilter::runShortcut(const TypedKey& press) {
    const bool onlyAlt = press.alt && !press.ctrl && !press.meta && !press.shift;
    if (onlyAlt && (press.key == Qt::Key_Left || press.key == Qt::Key_Right)) {
        press.key == Qt::Key_Left ? router_.back() : router_.forward();
        return true;
    }
    const auto* window = qobject_cast<QQuickWindow*>(window_);
    const ShellKeyDecision decision = decideShellKey(
        press, targetKindOf(window ? window->activeFocusItem() : nullptr), router_.path());
    switch (decision.effect) {
    case ShellKeyEffect::GoToDigit:
        if (const NavItem* item = navItemForDigit(decision.digit))
            router_.navigate(QString::fromLatin1(item->path));
        return true;
    case ShellKeyEffect::Help:
        router_.navigate(QStringLiteral("/help"));
        return true;
    case ShellKeyEffect::Shortcuts:
        Q_EMIT shortcutsRequested();
        return true;
    case ShellKeyEffect::Capture:
        shell_.showCapture();
        return true;
    case ShellKeyEffect::TogglePause:
        shell_.togglePause();
        return true;
    case ShellKeyEffect::NewItem:
        Q_EMIT newRequested();
        return true;
    case ShellKeyEffect::None:
        break;
    }
    return false;
}

} // namespace gw
