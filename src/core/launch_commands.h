#pragma once

// The commands that hand an action to the running Gladwhirl, for desktops whose own keyboard
// settings bind keys to commands where they let no program hold a global shortcut.

#include <string>
#include <string_view>

namespace gw {

inline constexpr std::string_view kCaptureOption = "--capture";
inline constexpr std::string_view kStartPauseOption = "--start-pause";

// The command line for the global hotkey held by `setting`; empty for any other setting.
inline std::string launchCommand(std::string_view setting) {
    const std::string program = "gladwhirl ";
    if (setting == "hotkeyCapture")
        return program + std::string(kCaptureOption);
    if (setting == "hotkeyStartPause")
        return program + std::string(kStartPauseOption);
    return {};
}

} // namespace gw
