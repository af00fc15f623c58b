#include "ui/keys/enter_key.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace gw {

namespace {

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

EnterKey::EnterKey(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {}

EnterKey* EnterKey::qmlAttachedProperties(QObject* object) {
    return new EnterKey(object);
}

void EnterKey::setClicks(bool clicks) {
    if (clicks == clicks_)
        return;
    clicks_ = clicks;
    pressed_ = false;
    if (item_) {
        if (clicks)
            item_->installEventFilter(this);
        else
            item_->removeEventFilter(this);
    }
    Q_EMIT clicksChanged();
}

bool EnterKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != item_)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // The button drops its own press when the focus leaves; a later release is not ours.
        pressed_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->isAutoRepeat() && item_->isEnabled()) {
        // Qt's buttons click on every repeat of a held Space.
        event->accept();
        return true;
    }
    if (!isEnter(*key) || !item_->isEnabled())
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    // A release whose press went elsewhere (a field's Enter that moved the focus here) is not ours.
    if ((key->isAutoRepeat() || !press) && !pressed_)
        return false;
    if (key->isAutoRepeat()) {
        // A held key clicks once, on its release.
        event->accept();
        return true;
    }
    QKeyEvent space(event->type(), Qt::Key_Space, key->modifiers(), QStringLiteral(" "));
    QCoreApplication::sendEvent(item_, &space);
    pressed_ = press && space.isAccepted();
    if (!space.isAccepted())
        return false;
    event->accept();
    return true;
}

} // namespace gw
