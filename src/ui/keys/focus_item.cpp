#include "ui/keys/focus_item.h"

#include <QFocusEvent>

namespace gw {

FocusItem::FocusItem(QQuickItem* parent) : QQuickItem(parent) {}

void FocusItem::focusInEvent(QFocusEvent* event) {
    setReason(event->reason());
    QQuickItem::focusInEvent(event);
}

void FocusItem::focusOutEvent(QFocusEvent* event) {
    setReason(event->reason());
    QQuickItem::focusOutEvent(event);
}

void FocusItem::setReason(Qt::FocusReason reason) {
    if (reason == reason_)
        return;
    reason_ = reason;
    Q_EMIT focusReasonChanged();
}

} // namespace gw
