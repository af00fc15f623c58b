#pragma once

// What the main window tells the world outside its store, computed from the store's state at an
// instant: the tray status, the alarm list, the mini timer's feed and the focus noise.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_state.h"
#include "app/focus_noise.h"
#include "app/platform.h"
#include "core/block_display.h"
#include "core/texts.h"

namespace gw {

// The colour when it is "#" and six hexadecimal digits (either case); design tokens give none.
std::optional<std::string> hexColour(std::string_view colour);

// How the active block looks; nothing when no block is active.
std::optional<BlockDisplay> activeDisplay(const AppState& state, const TextCatalogue& texts);

TrayStatus trayStatusFor(const AppState& state, std::int64_t now, const TextCatalogue& texts);

// Wrap-up, bell and day-end, in that order, leaving out those that do not apply.
std::vector<Alarm> alarmPlanFor(const AppState& state, std::int64_t now,
                                const TextCatalogue& texts);

// The payload of `timer-state`.
nlohmann::json timerFeed(const AppState& state, const TextCatalogue& texts);

// The focus noise to play now, or none.
std::optional<NoiseKind> focusNoiseFor(const AppState& state, std::int64_t now);

} // namespace gw
