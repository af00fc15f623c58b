/*
 * Catches key presses on one attached window and turns them into router moves, shell calls or
 * signals. eventFilter passes each press to handle, which treats Alt with an arrow itself and asks
 * decideShellKey about the rest, giving it the focused element's kind and the current path.
 * Returning true stops the event; false lets it travel on to the focused control.
 */
#include "ui/shell/shell_key_filter.h"

#include "ui/shell/focus_target.h"
#include "ui/shell/navigation_items.h"
#include "ui/shell/router.h"
#include "ui/shell/shell_model.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace gw {

ShellKeyFilter::ShellKeyFilter(Router& router, ShellModel& shell, QObject* parent)
    : QObject(parent), router_(router), shell_(shell) {}

void ShellKeyFilter::attach(QObject* window) {
    // The old window is released first, so one window at most is filtered. A null or non-window
    // argument just detaches.
    if (window_)
        window_->removeEventFilter(this);
    window_ = qobject_cast<QWindow*>(window);
    if (window_)
        window_->installEventFilter(this);
}

bool ShellKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // The type test is what makes the cast below valid. Key releases pass through untouched.
    if (watched != window_ || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return handle(key->key(), key->text(), key->modifiers());
}

bool ShellKeyFilter::handle(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    const bool onlyAlt = modifiers == Qt::AltModifier;
    // The press is consumed even when there is no entry to go back or forward to.
    if (onlyAlt && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        key == Qt::Key_Left ? router_.back() : router_.forward();
        return true;
    }
    // Without a Quick window there is no focus item, and the target counts as None.
    const auto* window = qobject_cast<QQuickWindow*>(window_);
    const TypedKey press{key,
                         text,
                         modifiers.testFlag(Qt::ControlModifier),
                         modifiers.testFlag(Qt::MetaModifier),
                         modifiers.testFlag(Qt::ShiftModifier),
                         modifiers.testFlag(Qt::AltModifier)};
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
