#pragma once

// Scenes of a field left with a text it cannot read: typed, then left, as a user would.

#include "scene.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace gw {

inline void typeAndLeave(QQuickWindow& window, const char* field, const char* text) {
    QQuickItem* input = findSceneItem(window.contentItem(), QString::fromLatin1(field));
    if (!input)
        return;
    input->setProperty("text", QString::fromLatin1(text));
    QMetaObject::invokeMethod(input, "textEdited");
    QMetaObject::invokeMethod(input, "editingFinished");
}

} // namespace gw
