#pragma once

#include "ui/shell/shell_keys.h"

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace gw {

// What kind of element `focusItem` is, or is inside of (a button, link, radio, switch or check
// box), for telling typing apart from shortcuts.
TargetKind targetKindOf(const QQuickItem* focusItem);

// A key press as the keyboard rules read it.
TypedKey typedKey(const QKeyEvent& event);

// Whether a modal dialog is open in `window`: while one is, keys belong to it, never to the
// shortcuts of the screen behind it, wherever the focus happens to be.
bool modalDialogOpen(const QQuickWindow* window);

} // namespace gw
