#pragma once

// Which global hotkey gives way when both name the same keys.

#include <optional>
#include <string>
#include <string_view>

#include "core/hotkeys.h"

namespace gw {

// The two global hotkeys' texts, as stored.
struct HotkeyPair {
    std::string capture;
    std::string startPause;

    bool operator==(const HotkeyPair&) const = default;
};

enum class HotkeyAction { Capture, StartPause };

// Why a hotkey is left unregistered, by the names the desktop reports and Settings explains:
// the desktop cannot grab keys at all, does not know a key, finds the keys taken, or refuses
// for a reason of its own; or the other hotkey names the same keys and this one gives way.
inline constexpr std::string_view kHotkeyUnsupported = "unsupported";
inline constexpr std::string_view kHotkeyUnknownKey = "unknown-key";
inline constexpr std::string_view kHotkeyTaken = "taken";
inline constexpr std::string_view kHotkeyRefused = "refused";
// The desktop asked the user, who did not allow it.
inline constexpr std::string_view kHotkeyDeclined = "declined";
inline constexpr std::string_view kHotkeyDuplicate = "duplicate";

// Of two hotkeys that name the same keys, the one left unregistered: the one that changed to match
// the other, so the other keeps working. When both changed (at start, with nothing before),
// start/pause gives way, as capture is registered first.
std::optional<HotkeyAction> clashingHotkey(const HotkeyPair& before, const HotkeyPair& now, Os os);
// On the system this program was built for.
std::optional<HotkeyAction> clashingHotkey(const HotkeyPair& before, const HotkeyPair& now);

} // namespace gw
