/*
 * Compares the keys both hotkeys name now, then uses the earlier texts to pick which one gives
 * way.
 */
#include "core/hotkey_clash.h"

namespace gw {

std::optional<HotkeyAction> clashingHotkey(const HotkeyPair& before, const HotkeyPair& now, Os os) {
    if (!sameHotkey(now.capture, now.startPause, os)) {
        return std::nullopt;
    }
    // Kept means the same text, so a respelled hotkey counts as changed.
    const bool captureKept = now.capture == before.capture;
    const bool startPauseKept = now.startPause == before.startPause;
    if (startPauseKept && !captureKept) {
        return HotkeyAction::Capture;
    }
    return HotkeyAction::StartPause;
}

std::optional<HotkeyAction> clashingHotkey(const HotkeyPair& before, const HotkeyPair& now) {
    return clashingHotkey(before, now, hostOs());
}

} // namespace gw
