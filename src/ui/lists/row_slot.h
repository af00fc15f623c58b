#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace gw {

// Where a long list's row stands, made or not yet. A row made into it is not the view's own
// delegate, so the view does not switch the row's bindings off when it lets the model entry go:
// the slot ends the row at once instead, before the entry is gone.
class RowSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RowSlot(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // Ends `row` now if it is this slot's own; anything else is left alone.
    Q_INVOKABLE void endRow(QQuickItem* row);
};

} // namespace gw
