#pragma once

// Reading, bounding and showing the length of a session.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/texts.h"

namespace gw {

inline constexpr std::array<std::int64_t, 6> SESSION_LENGTH_PRESETS = {30, 45, 60, 90, 120, 180};

// Rounded, then kept within 10..720 minutes.
std::int64_t clampSessionMinutes(double minutes);

// "50", "1:15", "1h 30m", "1,5h", "90min"; nullopt when the text is not understood. Absurdly
// large numbers saturate instead of overflowing; the picker clamps them to 720 anyway.
std::optional<std::int64_t> parseSessionLength(std::string_view text);

// Whole minutes from the instant (rounded up to a minute) to the next occurrence of the clock
// time; the same minute means tomorrow's.
std::int64_t minutesUntil(std::int64_t instant, std::string_view clockTime);

// The clock time `minutesAhead` from the instant, rounded up to a quarter hour.
std::string defaultUntilTime(std::int64_t instant, std::int64_t minutesAhead = 60);

// "45 min", "2 h", "1 h 30 min".
std::string formatSessionLength(double minutes, const TextCatalogue& texts);

} // namespace gw
