#pragma once

#include <QQuickItem>
#include <QString>

namespace gw::test {

// The first item named `name` under `from`, through the visual tree.
inline QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace gw::test
