#pragma once

#include <cstdint>

namespace gw {

// Real time in milliseconds since the machine booted, suspend included: it moves on while the
// machine sleeps, as the wall clock does, but nobody can set it.
std::int64_t elapsedClockMs();

// Milliseconds the machine has spent suspended since it booted.
std::int64_t suspendedMs();

} // namespace gw
