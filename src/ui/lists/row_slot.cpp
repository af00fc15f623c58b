#include "ui/lists/row_slot.h"

#include <QQmlComponent>
#include <QQmlIncubator>

namespace gw {

namespace {

// Places the row in its slot before its bindings first read their parent.
class RowIncubator : public QQmlIncubator {
public:
    explicit RowIncubator(QQuickItem* slot) : QQmlIncubator(Synchronous), slot_(slot) {}

protected:
    void setInitialState(QObject* object) override {
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(slot_);
            item->setParent(slot_);
        }
    }

private:
    QQuickItem* slot_;
};

} // namespace

QQuickItem* RowSlot::makeRow(QQmlComponent* row, const QVariant& entry) {
    if (!row)
        return nullptr;
    QQmlContext* outer = row->creationContext() ? row->creationContext() : qmlContext(this);
    if (!outer)
        return nullptr;
    delete context_;
    context_ = new QQmlContext(outer, this);
    RowIncubator incubator(this);
    incubator.setInitialProperties({{QStringLiteral("model"), entry}});
    row->create(incubator, context_);
    incubator.forceCompletion();
    auto* item = qobject_cast<QQuickItem*>(incubator.object());
    if (!item) {
        delete incubator.object();
        for (const QQmlError& error : incubator.errors())
            qWarning("%s", qPrintable(error.toString()));
    }
    return item;
}

void RowSlot::letGo() {
    delete context_;
}

} // namespace gw
