#pragma once

#include <string>

#include "core/timer.h"

namespace gw {

// What the active-block pill shows at its end: a pause sign, a tick once the bell has rung,
// otherwise the time left in short form.
std::string pillTimeText(const TimerView& view);

} // namespace gw
