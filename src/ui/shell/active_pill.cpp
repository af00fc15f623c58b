/*
 * The phase decides first; remaining time is formatted only when neither paused nor at the bell.
 */
#include "ui/shell/active_pill.h"

#include "core/dates.h"

namespace gw {

std::string pillTimeText(const TimerView& view) {
    if (view.phase == TimerPhase::Paused)
        return "⏸";
    if (view.phase == TimerPhase::Bell)
        return "✓";
    return formatShortDuration(view.remainingMs);
}

} // namespace gw
