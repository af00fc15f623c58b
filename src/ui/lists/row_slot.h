#pragma once

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace gw {

// Where a long list's row stands, made or not yet. The row is not the view's own delegate, so
// the view would not switch its bindings off as it lets the row's model entry go, and the row
// would read the entry as null until it is deleted. The row is made in a context of the slot's
// own instead, which the slot ends when the view lets it go, as the view does for its delegates.
class RowSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RowSlot(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // Makes `row` in this slot, its required `model` given `entry`; null when it is no item.
    Q_INVOKABLE QQuickItem* makeRow(QQmlComponent* row, const QVariant& entry);
    // Switches the row's bindings off: the view lets its entry go next.
    Q_INVOKABLE void letGo();

private:
    QPointer<QQmlContext> context_;
};

} // namespace gw
