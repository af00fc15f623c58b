#pragma once

#include "core/timer.h"

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gw {

// The outcome of reading a stored timer: the state, or why it could not be read.
struct TimerDecodeResult {
    std::optional<TimerState> timer;
    std::string error;
};

// The JSON object kept in a block's `timer` column.
nlohmann::json timerToJson(const TimerState& state);
std::string timerToJsonText(const TimerState& state);

// Strict: every field present with its type (only `short` may be missing), kind and status
// known, whole-number amounts within the exactly representable range. Never throws.
TimerDecodeResult timerFromJson(const nlohmann::json& value);
TimerDecodeResult timerFromJsonText(std::string_view text);

} // namespace gw
