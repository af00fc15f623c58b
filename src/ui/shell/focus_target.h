#pragma once

#include "ui/shell/shell_keys.h"

class QQuickItem;

namespace gw {

// What kind of element `focusItem` is, or is inside of (a button, link, radio, switch or check
// box), for telling typing apart from shortcuts.
TargetKind targetKindOf(const QQuickItem* focusItem);

} // namespace gw
