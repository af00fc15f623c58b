#pragma once

#include <cstdint>
#include <functional>

namespace gw {

using Clock = std::function<std::int64_t()>;

// Milliseconds since the epoch, from the system clock.
std::int64_t wallClockMs();

} // namespace gw
